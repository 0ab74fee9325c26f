object Solution {
  def totalFruit(fruits: Array[Int]): Int = {
    var other = -1 // the window's two kinds; last is the kind of the previous crate
    var last = -1
    var left = 0
    var tail = 0 // where the current run of last began
    var best = 0
    for (right <- fruits.indices) {
      val kind = fruits(right)
      if (kind != last) {
        if (kind != other) left = tail // a third kind: only the final run of last can stay
        other = last
        last = kind
        tail = right
      }
      best = best max (right - left + 1)
    }
    best
  }
}
