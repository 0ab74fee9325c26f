def can_jump(nums)
  reach = 0
  nums.each_with_index do |step, i|
    return false if i > reach # no reachable pad leaps this far
    reach = [reach, i + step].max
    return true if reach >= nums.length - 1
  end
  true
end
