class Solution {
  int maxArea(List<int> height) {
    var left = 0, right = height.length - 1;
    var best = 0;
    while (left < right) {
      best = max(best, min(height[left], height[right]) * (right - left));
      // Every narrower pair with the shorter board holds no more, so drop that board.
      if (height[left] <= height[right]) {
        left++;
      } else {
        right--;
      }
    }
    return best;
  }
}
