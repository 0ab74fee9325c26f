def longest_common_subsequence(text1, text2)
  text1, text2 = text2, text1 if text2.size > text1.size # rows span the shorter string
  short = text2.chars
  previous = Array.new(short.size + 1, 0)
  text1.each_char do |a|
    current = [0]
    short.each_with_index do |b, j|
      # a match extends the answer without both letters; otherwise drop one of them
      current << (a == b ? previous[j] + 1 : [previous[j + 1], current[j]].max)
    end
    previous = current
  end
  previous.last
end
