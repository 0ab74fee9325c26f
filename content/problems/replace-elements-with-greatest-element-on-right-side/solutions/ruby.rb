# @param {Integer[]} arr
# @return {Integer[]}
def replace_elements(arr)
  best = -1 # largest value to the right of i
  (arr.length - 1).downto(0) do |i|
    old = arr[i]
    arr[i] = best
    best = old if old > best
  end
  arr
end
