object Solution {
  def addToArrayForm(num: Array[Int], k: Int): List[Int] = {
    var digits = List.empty[Int] // built by prepending, so it ends up most significant first
    var rest = k // what is still to be added, carry included
    var i = num.length - 1
    while (i >= 0 || rest > 0) {
      if (i >= 0) {
        rest += num(i)
        i -= 1
      }
      digits = (rest % 10) :: digits
      rest /= 10
    }
    digits
  }
}
