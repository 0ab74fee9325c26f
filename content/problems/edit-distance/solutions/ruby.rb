def min_distance(word1, word2)
  n = word2.length
  row = (0..n).to_a
  word1.each_char.with_index(1) do |a, i|
    # diagonal holds the previous row's value at j - 1 before it is overwritten
    diagonal = row[0]
    row[0] = i
    (1..n).each do |j|
      above = row[j]
      row[j] = a == word2[j - 1] ? diagonal : 1 + [diagonal, above, row[j - 1]].min
      diagonal = above
    end
  end
  row[n]
end
