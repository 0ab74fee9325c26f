class Solution {
  bool isHappy(int n) {
    var slow = n;
    var fast = _step(n);
    // 1 leads to itself, so fast stays on it once there; otherwise they meet inside a loop
    while (fast != 1 && slow != fast) {
      slow = _step(slow);
      fast = _step(_step(fast));
    }
    return fast == 1;
  }

  int _step(int x) {
    var total = 0;
    for (; x > 0; x ~/= 10) {
      final digit = x % 10;
      total += digit * digit;
    }
    return total;
  }
}
