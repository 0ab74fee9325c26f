class FreqStack() {
  private val count = mutable.HashMap[Int, Int]()
  // levels(f - 1) holds, oldest first, the values whose f-th occurrence is still in.
  private val levels = mutable.ArrayBuffer[mutable.ArrayBuffer[Int]]()

  def push(`val`: Int): Unit = {
    val level = count.getOrElse(`val`, 0) + 1
    count(`val`) = level
    if (level > levels.length) levels += mutable.ArrayBuffer[Int]()
    levels(level - 1) += `val`
  }

  def pop(): Int = {
    val top = levels.last
    val value = top.remove(top.length - 1)
    // The level below holds every value of this one, so it is not empty.
    if (top.isEmpty) levels.remove(levels.length - 1)
    count(value) -= 1
    value
  }
}
