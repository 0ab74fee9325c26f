def minimize_array_value(nums)
  prefix = 0
  nums.each_with_index.map do |x, i|
    prefix += x
    # the first i + 1 shelves keep at least their own total
    (prefix + i) / (i + 1)
  end.max
end
