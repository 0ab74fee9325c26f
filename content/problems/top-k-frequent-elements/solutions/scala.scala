object Solution {
  def topKFrequent(nums: Array[Int], k: Int): Array[Int] = {
    val counts = nums.groupBy(identity).map { case (value, group) => value -> group.length }
    // buckets(c) holds the values seen exactly c times.
    val buckets = Array.fill(nums.length + 1)(List.empty[Int])
    for ((value, c) <- counts) buckets(c) = value :: buckets(c)
    buckets.reverseIterator.flatMap(_.iterator).take(k).toArray
  }
}
