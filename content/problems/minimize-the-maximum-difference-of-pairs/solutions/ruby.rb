def minimize_max(nums, p)
  heights = nums.sort
  enough_pairs = lambda do |limit|
    count = 0
    i = 0
    while i + 1 < heights.size && count < p
      if heights[i + 1] - heights[i] <= limit
        count += 1
        i += 2 # both students are taken
      else
        i += 1
      end
    end
    count >= p
  end
  # A looser limit never makes fewer pairs, so bsearch finds the first limit that works.
  (0..heights.last - heights.first).bsearch { |limit| enough_pairs.call(limit) }
end
