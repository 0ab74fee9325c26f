def sort_array(nums)
  lo, hi = nums.minmax
  counts = Array.new(hi - lo + 1, 0) # counts[v - lo] is how often v occurs
  nums.each { |x| counts[x - lo] += 1 }
  counts.each_with_index.flat_map { |c, offset| [lo + offset] * c }
end
