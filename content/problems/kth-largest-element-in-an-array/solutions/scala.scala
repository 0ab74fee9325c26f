object Solution {
  def findKthLargest(nums: Array[Int], k: Int): Int = {
    val a = nums.clone()
    val target = a.length - k // the answer's index in ascending order

    def swap(i: Int, j: Int): Unit = {
      val t = a(i)
      a(i) = a(j)
      a(j) = t
    }

    // Each call narrows the search to the block that holds the target index.
    @annotation.tailrec
    def select(lo: Int, hi: Int): Int = {
      val pivot = a((lo + hi) / 2)
      // a[lo, lt) < pivot, a[lt, i) == pivot, a(gt, hi] > pivot
      var lt = lo
      var i = lo
      var gt = hi
      while (i <= gt) {
        if (a(i) < pivot) { swap(lt, i); lt += 1; i += 1 }
        else if (a(i) > pivot) { swap(i, gt); gt -= 1 }
        else i += 1
      }
      if (target < lt) select(lo, lt - 1)
      else if (target > gt) select(gt + 1, hi)
      else pivot
    }

    select(0, a.length - 1)
  }
}
