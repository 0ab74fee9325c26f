class Solution {
  int findKthLargest(List<int> nums, int k) {
    final a = List<int>.of(nums);
    final target = a.length - k; // the answer's index in ascending order

    void swap(int i, int j) {
      final t = a[i];
      a[i] = a[j];
      a[j] = t;
    }

    var lo = 0, hi = a.length - 1;
    while (true) {
      final pivot = a[(lo + hi) ~/ 2];
      // a[lo..lt-1] < pivot, a[lt..i-1] == pivot, a[gt+1..hi] > pivot
      var lt = lo, i = lo, gt = hi;
      while (i <= gt) {
        if (a[i] < pivot) {
          swap(lt++, i++);
        } else if (a[i] > pivot) {
          swap(i, gt--);
        } else {
          i++;
        }
      }
      if (target < lt) {
        hi = lt - 1;
      } else if (target > gt) {
        lo = gt + 1;
      } else {
        return pivot;
      }
    }
  }
}
