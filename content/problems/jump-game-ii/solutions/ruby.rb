def jump(nums)
  hops = 0
  level_end = 0
  farthest = 0
  (0...nums.length - 1).each do |i|
    farthest = [farthest, i + nums[i]].max
    next unless i == level_end

    # every station of this level is seen; the next level ends at farthest
    hops += 1
    level_end = farthest
  end
  hops
end
