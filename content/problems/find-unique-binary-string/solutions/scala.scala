object Solution {
  def findDifferentBinaryString(nums: Array[String]): String =
    // Character i differs from nums(i)(i), so the answer equals no code of nums.
    nums.indices.map(i => if (nums(i)(i) == '0') '1' else '0').mkString
}
