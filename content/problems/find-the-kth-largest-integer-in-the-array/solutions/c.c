// Longer means larger (no leading zeros); equal lengths compare as text.
static int compareValues(const char* a, const char* b) {
    size_t la = strlen(a), lb = strlen(b);
    if (la != lb) return la < lb ? -1 : 1;
    return strcmp(a, b);
}

static void swapStrings(char** heap, int i, int j) {
    char* t = heap[i];
    heap[i] = heap[j];
    heap[j] = t;
}

char* kthLargestNumber(char** nums, int numsSize, int k) {
    char** heap = malloc(sizeof(char*) * k); // the k largest so far, smallest at the root
    int size = 0;
    for (int n = 0; n < numsSize; n++) {
        if (size < k) {
            int i = size++;
            heap[i] = nums[n];
            while (i > 0 && compareValues(heap[i], heap[(i - 1) / 2]) < 0) {
                swapStrings(heap, i, (i - 1) / 2);
                i = (i - 1) / 2;
            }
        } else if (compareValues(nums[n], heap[0]) > 0) {
            heap[0] = nums[n];
            int i = 0;
            for (;;) {
                int smallest = i, left = 2 * i + 1, right = left + 1;
                if (left < size && compareValues(heap[left], heap[smallest]) < 0) smallest = left;
                if (right < size && compareValues(heap[right], heap[smallest]) < 0) smallest = right;
                if (smallest == i) break;
                swapStrings(heap, i, smallest);
                i = smallest;
            }
        }
    }
    // Hand back a copy the caller owns, not one of its own strings.
    char* answer = malloc(strlen(heap[0]) + 1);
    strcpy(answer, heap[0]);
    free(heap);
    return answer;
}
