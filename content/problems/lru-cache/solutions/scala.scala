class LRUCache(_capacity: Int) {
  // The key is kept so that eviction can remove the map entry too.
  private class Entry(val key: Int, var value: Int) {
    var prev: Entry = null
    var next: Entry = null
  }

  private val entries = mutable.HashMap.empty[Int, Entry]
  // Sentinels: the most recently used entry follows head, the least recently used precedes tail.
  private val head = new Entry(0, 0)
  private val tail = new Entry(0, 0)
  head.next = tail
  tail.prev = head

  def get(key: Int): Int = entries.get(key) match {
    case Some(entry) =>
      unlink(entry)
      pushFront(entry)
      entry.value
    case None => -1
  }

  def put(key: Int, value: Int): Unit = {
    val entry = entries.get(key) match {
      case Some(existing) =>
        existing.value = value
        unlink(existing)
        existing
      case None =>
        if (entries.size == _capacity) {
          val oldest = tail.prev
          unlink(oldest)
          entries.remove(oldest.key)
        }
        val created = new Entry(key, value)
        entries(key) = created
        created
    }
    pushFront(entry)
  }

  private def unlink(entry: Entry): Unit = {
    entry.prev.next = entry.next
    entry.next.prev = entry.prev
  }

  private def pushFront(entry: Entry): Unit = {
    entry.prev = head
    entry.next = head.next
    head.next.prev = entry
    head.next = entry
  }
}
