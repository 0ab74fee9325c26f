int maxArea(int* height, int heightSize) {
    int left = 0, right = heightSize - 1;
    int best = 0;
    while (left < right) {
        int shorter = height[left] < height[right] ? height[left] : height[right];
        int area = shorter * (right - left);
        if (area > best) best = area;
        // Every narrower pair with the shorter board holds no more, so drop that board.
        if (height[left] <= height[right]) {
            left++;
        } else {
            right--;
        }
    }
    return best;
}
