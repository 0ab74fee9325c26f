def minimum_difference(nums, k)
  # Each block of k neighbours in sorted order is the tightest team whose lowest score is its first.
  nums.sort.each_cons(k).map { |team| team.last - team.first }.min
end
