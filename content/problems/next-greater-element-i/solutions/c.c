#include <stdlib.h>

#define MAX_VALUE 10000

int* nextGreaterElement(int* nums1, int nums1Size, int* nums2, int nums2Size, int* returnSize) {
    // Values lie in [0, 10^4], so an array indexed by value serves as the map.
    int* nextGreater = malloc((MAX_VALUE + 1) * sizeof(int));
    for (int v = 0; v <= MAX_VALUE; v++) nextGreater[v] = -1;

    // Values still waiting for a greater one, decreasing from bottom to top.
    int* waiting = malloc(nums2Size * sizeof(int));
    int top = 0;
    for (int i = 0; i < nums2Size; i++) {
        while (top > 0 && waiting[top - 1] < nums2[i]) {
            nextGreater[waiting[--top]] = nums2[i];
        }
        waiting[top++] = nums2[i];
    }

    int* answer = malloc(nums1Size * sizeof(int));
    for (int i = 0; i < nums1Size; i++) answer[i] = nextGreater[nums1[i]];
    *returnSize = nums1Size;
    free(waiting);
    free(nextGreater);
    return answer;
}
