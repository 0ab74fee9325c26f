class MyHashMap() {
  import scala.collection.mutable

  private val Buckets = 10007 // a prime, and more buckets than keys the map can ever hold
  // Each bucket holds (key, value) pairs for the keys that land in it.
  private val table = Array.fill(Buckets)(mutable.ArrayBuffer[(Int, Int)]())

  private def bucket(key: Int): mutable.ArrayBuffer[(Int, Int)] = table(key % Buckets)

  def put(key: Int, value: Int): Unit = {
    val b = bucket(key)
    val i = b.indexWhere(_._1 == key)
    if (i >= 0) b(i) = (key, value) else b += ((key, value))
  }

  def get(key: Int): Int = bucket(key).find(_._1 == key).map(_._2).getOrElse(-1)

  def remove(key: Int): Unit = {
    val b = bucket(key)
    val i = b.indexWhere(_._1 == key)
    if (i >= 0) b.remove(i)
  }
}
