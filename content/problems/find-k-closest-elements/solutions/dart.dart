class Solution {
  List<int> findClosestElements(List<int> arr, int k, int x) {
    var lo = 0, hi = arr.length - k;
    while (lo < hi) {
      final mid = (lo + hi) ~/ 2;
      // Signed gaps: arr[mid + k] beats arr[mid] only when it is strictly nearer.
      if (x - arr[mid] > arr[mid + k] - x) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    return arr.sublist(lo, lo + k);
  }
}
