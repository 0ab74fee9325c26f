object Solution {
  def findDifference(nums1: Array[Int], nums2: Array[Int]): List[List[Int]] = {
    val set1 = nums1.toSet
    val set2 = nums2.toSet
    // diff returns a new set; neither original is changed.
    List((set1 diff set2).toList, (set2 diff set1).toList)
  }
}
