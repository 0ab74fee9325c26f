def rearrange_array(nums)
  result = nums.dup
  (1...result.length).each do |i|
    # Odd positions must rise from their left neighbour, even ones must fall.
    rises = result[i] > result[i - 1]
    result[i], result[i - 1] = result[i - 1], result[i] if rises != i.odd?
  end
  result
end
