# @param {Integer[]} nums
# @return {Integer[]}
def get_concatenation(nums)
  n = nums.length
  ans = Array.new(2 * n)
  nums.each_with_index do |x, i|
    ans[i] = x
    ans[i + n] = x
  end
  ans
end
