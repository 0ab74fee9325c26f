// Keeps the k-th largest of all values seen so far in a min-heap of at most k ints.
// kthLargestCreate allocates the heap and feeds each starting number through kthLargestAdd. Each
// add either fills a free slot and sifts the value up, or replaces the root when the value beats
// it and sifts down. The root is returned as the answer.
typedef struct {
    int k;
    int size;
    int* heap; // min-heap of the k largest values so far; heap[0] is the answer
} KthLargest;

static void swapInts(int* a, int* b) {
    int t = *a;
    *a = *b;
    *b = t;
}

static void siftDown(KthLargest* obj, int i) {
    for (;;) {
        int smallest = i, left = 2 * i + 1, right = left + 1;
        if (left < obj->size && obj->heap[left] < obj->heap[smallest]) smallest = left;
        if (right < obj->size && obj->heap[right] < obj->heap[smallest]) smallest = right;
        if (smallest == i) return;
        swapInts(&obj->heap[i], &obj->heap[smallest]);
        i = smallest;
    }
}

int kthLargestAdd(KthLargest* obj, int val) {
    if (obj->size < obj->k) {
        int i = obj->size++;
        obj->heap[i] = val;
        while (i > 0 && obj->heap[(i - 1) / 2] > obj->heap[i]) {
            swapInts(&obj->heap[i], &obj->heap[(i - 1) / 2]);
            i = (i - 1) / 2;
        }
    } else if (val > obj->heap[0]) {
        // Only reached when val beats the root, so the root drops out of the k largest and val
        // takes its place.
        obj->heap[0] = val;
        siftDown(obj, 0);
    }
    return obj->heap[0];
}

KthLargest* kthLargestCreate(int k, int* nums, int numsSize) {
    KthLargest* obj = malloc(sizeof(KthLargest));
    obj->k = k;
    obj->size = 0;
    obj->heap = malloc(sizeof(int) * k);
    for (int i = 0; i < numsSize; i++) kthLargestAdd(obj, nums[i]);
    return obj;
}

void kthLargestFree(KthLargest* obj) {
    free(obj->heap);
    free(obj);
}
