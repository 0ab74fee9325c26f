int trap(int* height, int heightSize) {
    int left = 0, right = heightSize - 1;
    int leftWall = 0, rightWall = 0, water = 0;
    while (left <= right) {
        if (height[left] > leftWall) leftWall = height[left];
        if (height[right] > rightWall) rightWall = height[right];
        // The side with the lower known wall is settled: the far side is at least as tall.
        if (leftWall <= rightWall) {
            water += leftWall - height[left++];
        } else {
            water += rightWall - height[right--];
        }
    }
    return water;
}
