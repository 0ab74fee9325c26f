class Solution {
  int numOfSubarrays(List<int> arr, int k, int threshold) {
    final need = k * threshold; // compare sums, so no division is needed
    var window = 0;
    var count = 0;
    for (var i = 0; i < arr.length; i++) {
      window += arr[i];
      if (i >= k) window -= arr[i - k]; // the reading that just left the stretch
      if (i >= k - 1 && window >= need) count++;
    }
    return count;
  }
}
