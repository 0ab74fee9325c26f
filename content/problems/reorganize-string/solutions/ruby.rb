def reorganize_string(s)
  n = s.size
  count = s.each_char.tally
  most = count.max_by { |_, c| c }.first
  return "" if count[most] > (n + 1) / 2

  row = Array.new(n)
  pos = 0
  # The most frequent letter first, so it never crosses from the even to the odd positions.
  ([most] + (count.keys - [most])).each do |letter|
    count[letter].times do
      pos = 1 if pos >= n
      row[pos] = letter
      pos += 2
    end
  end
  row.join
end
