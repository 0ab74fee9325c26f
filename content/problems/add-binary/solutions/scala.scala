object Solution {
  def addBinary(a: String, b: String): String = {
    val bits = new StringBuilder // the sum, lowest bit first
    var i = a.length - 1
    var j = b.length - 1
    var carry = 0
    while (i >= 0 || j >= 0 || carry > 0) {
      var total = carry
      if (i >= 0) { total += a(i) - '0'; i -= 1 }
      if (j >= 0) { total += b(j) - '0'; j -= 1 }
      bits.append(total % 2)
      carry = total / 2 // a column sums to at most 3, so the carry is 0 or 1
    }
    bits.reverse.toString
  }
}
