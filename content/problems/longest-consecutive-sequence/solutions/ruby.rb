require 'set'

def longest_consecutive(nums)
  values = nums.to_set
  best = 0
  values.each do |x|
    # Only the smallest value of a run starts a walk, so every run is walked once.
    next if values.include?(x - 1)

    length = 1
    length += 1 while values.include?(x + length)
    best = length if length > best
  end
  best
end
