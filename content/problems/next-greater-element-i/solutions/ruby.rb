def next_greater_element(nums1, nums2)
  next_greater = {}
  waiting = [] # values without a greater one yet, decreasing from bottom to top
  nums2.each do |x|
    next_greater[waiting.pop] = x while !waiting.empty? && waiting.last < x
    waiting.push(x)
  end
  nums1.map { |x| next_greater.fetch(x, -1) }
end
