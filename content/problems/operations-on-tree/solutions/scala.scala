class LockingTree(_parent: Array[Int]) {
  private val parent = _parent
  private val owner = new Array[Int](parent.length) // 0 means free; users start at 1
  private val children = Array.fill(parent.length)(scala.collection.mutable.ArrayBuffer[Int]())
  for (node <- 1 until parent.length) children(parent(node)) += node

  def lock(num: Int, user: Int): Boolean = {
    if (owner(num) != 0) return false
    owner(num) = user
    true
  }

  def unlock(num: Int, user: Int): Boolean = {
    if (owner(num) != user) return false
    owner(num) = 0
    true
  }

  def upgrade(num: Int, user: Int): Boolean = {
    if (owner(num) != 0) return false
    var up = parent(num)
    while (up != -1) {
      if (owner(up) != 0) return false
      up = parent(up)
    }
    // Unlocking on the way is safe: if nothing was locked, nothing changed.
    var found = false
    val stack = scala.collection.mutable.ArrayBuffer[Int]() ++= children(num)
    while (stack.nonEmpty) {
      val node = stack.remove(stack.length - 1)
      if (owner(node) != 0) {
        owner(node) = 0
        found = true
      }
      stack ++= children(node)
    }
    if (found) owner(num) = user
    found
  }
}
