def max_uncrossed_lines(nums1, nums2)
  longer, shorter = nums1.size >= nums2.size ? [nums1, nums2] : [nums2, nums1]
  row = Array.new(shorter.size + 1, 0) # row[j]: best for the pegs seen so far against shorter[0, j]
  longer.each do |a|
    diagonal = 0 # the previous row's entry at j - 1
    (1..shorter.size).each do |j|
      above = row[j]
      row[j] = a == shorter[j - 1] ? diagonal + 1 : [above, row[j - 1]].max
      diagonal = above
    end
  end
  row[shorter.size]
end
