class LFUCache(_capacity: Int) {
  private val values = mutable.HashMap[Int, Int]()
  private val counts = mutable.HashMap[Int, Int]()
  // use count -> keys with that count, least recently used first
  private val buckets = mutable.HashMap[Int, mutable.LinkedHashSet[Int]]()
  private var minCount = 0

  private def touch(key: Int): Unit = {
    val count = counts(key)
    val bucket = buckets(count)
    bucket -= key
    if (bucket.isEmpty) {
      buckets -= count
      if (minCount == count) minCount = count + 1 // the key just moved there
    }
    counts(key) = count + 1
    buckets.getOrElseUpdate(count + 1, mutable.LinkedHashSet[Int]()) += key
  }

  def get(key: Int): Int = values.get(key) match {
    case Some(value) =>
      touch(key)
      value
    case None => -1
  }

  def put(key: Int, value: Int): Unit = {
    if (values.contains(key)) {
      values(key) = value
      touch(key)
      return
    }
    if (values.size == _capacity) {
      val bucket = buckets(minCount)
      val victim = bucket.head // oldest of the least used
      bucket -= victim
      if (bucket.isEmpty) buckets -= minCount
      values -= victim
      counts -= victim
    }
    values(key) = value
    counts(key) = 1
    buckets.getOrElseUpdate(1, mutable.LinkedHashSet[Int]()) += key
    minCount = 1
  }
}
