def find_number_of_lis(nums)
  n = nums.size
  length = Array.new(n, 1) # longest increasing selection ending at i
  count = Array.new(n, 1) # how many selections of that length end at i
  (0...n).each do |i|
    (0...i).each do |j|
      next unless nums[j] < nums[i]

      if length[j] + 1 > length[i]
        length[i] = length[j] + 1
        count[i] = count[j]
      elsif length[j] + 1 == length[i]
        count[i] += count[j] # another second-to-last position
      end
    end
  end
  longest = length.max
  (0...n).sum { |i| length[i] == longest ? count[i] : 0 }
end
