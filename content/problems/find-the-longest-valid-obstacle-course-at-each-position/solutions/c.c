int* longestObstacleCourseAtEachPosition(int* obstacles, int obstaclesSize, int* returnSize) {
    /* tails[k]: lowest height that ends a course of length k + 1 so far */
    int* tails = malloc(sizeof(int) * obstaclesSize);
    int* answer = malloc(sizeof(int) * obstaclesSize);
    int size = 0;
    for (int i = 0; i < obstaclesSize; i++) {
        int h = obstacles[i];
        /* first lowest end strictly above h */
        int lo = 0, hi = size;
        while (lo < hi) {
            int mid = lo + (hi - lo) / 2;
            if (tails[mid] <= h) lo = mid + 1;
            else hi = mid;
        }
        tails[lo] = h;
        if (lo == size) size++;
        answer[i] = lo + 1;
    }
    free(tails);
    *returnSize = obstaclesSize;
    return answer;
}
