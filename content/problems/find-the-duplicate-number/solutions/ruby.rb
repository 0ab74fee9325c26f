def find_duplicate(nums)
  # Index i links to index nums[i]; the repeated value is where the cycle starts.
  slow = nums[0]
  fast = nums[nums[0]]
  while slow != fast
    slow = nums[slow]
    fast = nums[nums[fast]]
  end
  finder = 0
  while finder != slow
    finder = nums[finder]
    slow = nums[slow]
  end
  slow
end
