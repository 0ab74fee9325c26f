MOD = 1_000_000_007

def num_ways(words, target)
  columns = words[0].size
  t = target.size
  # count[c][x]: strips with letter x in column c
  count = Array.new(columns) { Array.new(26, 0) }
  words.each do |word|
    word.each_byte.with_index { |b, c| count[c][b - 97] += 1 }
  end

  goal = target.bytes.map { |b| b - 97 }
  # ways[i]: ways to spell the first i letters from the columns seen so far
  ways = [1] + [0] * t
  count.each_with_index do |column, c|
    # downwards, so ways[i - 1] still excludes this column
    [c + 1, t].min.downto(1) do |i|
      ways[i] = (ways[i] + ways[i - 1] * column[goal[i - 1]]) % MOD
    end
  end
  ways[t]
end
