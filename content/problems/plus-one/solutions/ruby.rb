# @param {Integer[]} digits
# @return {Integer[]}
def plus_one(digits)
  result = digits.dup
  (result.length - 1).downto(0) do |i|
    if result[i] < 9
      result[i] += 1 # this digit absorbs the carry; the rest is unchanged
      return result
    end
    result[i] = 0 # a 9 rolls over and carries to the left
  end
  # only 9s: the answer is 1 followed by zeros
  [1] + result
end
