object Solution {
  def multiply(num1: String, num2: String): String = {
    val a = num1.reverse.map(_ - '0')
    val b = num2.reverse.map(_ - '0')
    // slots(p) collects everything that lands in place p
    val slots = new Array[Int](a.length + b.length)
    for (i <- a.indices; j <- b.indices) slots(i + j) += a(i) * b(j)
    for (p <- 0 until slots.length - 1) {
      slots(p + 1) += slots(p) / 10
      slots(p) %= 10
    }
    var top = slots.length - 1
    while (top > 0 && slots(top) == 0) top -= 1
    (top to 0 by -1).map(slots(_)).mkString
  }
}
