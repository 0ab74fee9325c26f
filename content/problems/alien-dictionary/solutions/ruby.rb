# Kahn's algorithm over the rules "x comes before y" found between neighbouring words.
def alien_order(words)
  letters = words.join.chars.uniq.sort
  after = Hash.new { |h, k| h[k] = [] }
  indegree = letters.to_h { |ch| [ch, 0] }
  words.each_cons(2) do |first, second|
    j = (0...[first.size, second.size].min).find { |i| first[i] != second[i] }
    if j
      a, b = first[j], second[j]
      unless after[a].include?(b) # count each rule once
        after[a] << b
        indegree[b] += 1
      end
    elsif first.size > second.size
      return "" # a word stands before its own prefix
    end
  end

  ready = letters.select { |ch| indegree[ch].zero? }
  order = []
  until ready.empty?
    ch = ready.shift
    order << ch
    after[ch].each do |b|
      indegree[b] -= 1
      ready << b if indegree[b].zero?
    end
  end
  order.size == letters.size ? order.join : "" # letters on a cycle never become free
end
