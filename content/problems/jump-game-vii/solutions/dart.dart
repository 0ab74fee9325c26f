class Solution {
  bool canReach(String s, int minJump, int maxJump) {
    final n = s.length;
    final reachable = List<bool>.filled(n, false);
    reachable[0] = true;
    var window = 0; // reachable stones in [i - maxJump, i - minJump]
    for (var i = 1; i < n; i++) {
      if (i - minJump >= 0 && reachable[i - minJump]) window++; // enters on the right
      if (i - maxJump - 1 >= 0 && reachable[i - maxJump - 1]) window--; // leaves on the left
      reachable[i] = s[i] == '0' && window > 0;
    }
    return reachable[n - 1];
  }
}
