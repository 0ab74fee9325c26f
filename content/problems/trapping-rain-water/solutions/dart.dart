class Solution {
  int trap(List<int> height) {
    var left = 0, right = height.length - 1;
    var leftWall = 0, rightWall = 0, water = 0;
    while (left <= right) {
      leftWall = max(leftWall, height[left]);
      rightWall = max(rightWall, height[right]);
      // The side with the lower known wall is settled: the far side is at least as tall.
      if (leftWall <= rightWall) {
        water += leftWall - height[left++];
      } else {
        water += rightWall - height[right--];
      }
    }
    return water;
  }
}
