def num_of_subarrays(arr, k, threshold)
  need = k * threshold # compare sums, so no division is needed
  window = 0
  count = 0
  arr.each_with_index do |x, i|
    window += x
    window -= arr[i - k] if i >= k # the reading that just left the stretch
    count += 1 if i >= k - 1 && window >= need
  end
  count
end
