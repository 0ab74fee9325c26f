def min_extra_char(s, dictionary)
  # A node is a hash from letter to child node; the key :end marks the end of a word.
  root = {}
  dictionary.each do |word|
    node = word.each_char.reduce(root) { |current, letter| current[letter] ||= {} }
    node[:end] = true
  end

  n = s.length
  best = Array.new(n + 1, 0) # best[i]: fewest leftovers in s[i..]
  (n - 1).downto(0) do |i|
    best[i] = best[i + 1] + 1 # leave s[i] over
    node = root
    (i...n).each do |j|
      node = node[s[j]]
      break if node.nil? # no word starts with s[i..j]

      best[i] = [best[i], best[j + 1]].min if node.key?(:end)
    end
  end
  best[0]
end
