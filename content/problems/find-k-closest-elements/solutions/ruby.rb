def find_closest_elements(arr, k, x)
  # The first start whose block is not beaten by the block one step to the right.
  start = (0..arr.length - k).bsearch { |s| s == arr.length - k || x - arr[s] <= arr[s + k] - x }
  arr[start, k]
end
