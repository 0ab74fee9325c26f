def minimum_difference(nums, k)
  scores = nums.sort
  # The window scores[i .. i + k - 1] is the tightest team whose lowest score is scores[i].
  (0..scores.size - k).map { |i| scores[i + k - 1] - scores[i] }.min
end
