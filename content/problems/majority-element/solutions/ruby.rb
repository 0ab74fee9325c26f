# @param {Integer[]} nums
# @return {Integer}
def majority_element(nums)
  # Different values cancel in pairs; the majority outnumbers all others together, so it survives.
  candidate = nil
  votes = 0
  nums.each do |x|
    candidate = x if votes.zero? # everything before x has cancelled out
    votes += x == candidate ? 1 : -1
  end
  candidate
end
