def permute_unique(nums)
  row = nums.sort # the first look in dictionary order
  n = row.length
  result = []
  loop do
    result << row.dup
    i = n - 2
    i -= 1 while i >= 0 && row[i] >= row[i + 1]
    break if i.negative? # non-increasing: this was the last look

    j = n - 1
    j -= 1 while row[j] <= row[i]
    row[i], row[j] = row[j], row[i]
    row[i + 1..] = row[i + 1..].reverse # smallest order of the tail
  end
  result
end
