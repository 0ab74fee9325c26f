class MyHashSet() {
  import scala.collection.mutable

  private val Buckets = 10007 // a prime, and more buckets than keys the set can ever hold
  private val table = Array.fill(Buckets)(mutable.ArrayBuffer[Int]())

  private def bucket(key: Int): mutable.ArrayBuffer[Int] = table(key % Buckets)

  def add(key: Int): Unit = {
    val b = bucket(key)
    if (!b.contains(key)) b += key
  }

  def remove(key: Int): Unit = {
    bucket(key) -= key
  }

  def contains(key: Int): Boolean = bucket(key).contains(key)
}
