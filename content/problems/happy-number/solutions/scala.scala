object Solution {
  def isHappy(n: Int): Boolean = {
    def step(value: Int): Int = {
      var x = value
      var total = 0
      while (x > 0) {
        val digit = x % 10
        total += digit * digit
        x /= 10
      }
      total
    }
    var slow = n
    var fast = step(n)
    // 1 leads to itself, so fast stays on it once there; otherwise they meet inside a loop
    while (fast != 1 && slow != fast) {
      slow = step(slow)
      fast = step(step(fast))
    }
    fast == 1
  }
}
