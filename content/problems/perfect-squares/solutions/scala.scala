object Solution {
  def numSquares(n: Int): Int = {
    def isSquare(m: Int): Boolean = {
      var r = math.sqrt(m.toDouble).toInt
      while (r * r > m) r -= 1 // the float root is only a first guess
      while ((r + 1) * (r + 1) <= m) r += 1
      r * r == m
    }
    if (isSquare(n)) return 1
    var m = n
    while (m % 4 == 0) m /= 4
    if (m % 8 == 7) return 4 // exactly the numbers that need four squares
    if (Iterator.from(1).takeWhile(k => k * k <= n).exists(k => isSquare(n - k * k))) 2 else 3
  }
}
