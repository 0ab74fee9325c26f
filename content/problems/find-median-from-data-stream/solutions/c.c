// A growable min-heap of ints; the lower half stores its values negated to act as a max-heap.
typedef struct {
    int* data;
    int size;
    int capacity;
} IntHeap;

static void heapPush(IntHeap* h, int value) {
    if (h->size == h->capacity) {
        h->capacity = h->capacity ? h->capacity * 2 : 16;
        h->data = realloc(h->data, sizeof(int) * h->capacity);
    }
    int i = h->size++;
    h->data[i] = value;
    while (i > 0 && h->data[(i - 1) / 2] > h->data[i]) {
        int parent = (i - 1) / 2;
        int t = h->data[parent];
        h->data[parent] = h->data[i];
        h->data[i] = t;
        i = parent;
    }
}

static int heapPop(IntHeap* h) {
    int root = h->data[0];
    h->data[0] = h->data[--h->size];
    int i = 0;
    for (;;) {
        int smallest = i, left = 2 * i + 1, right = left + 1;
        if (left < h->size && h->data[left] < h->data[smallest]) smallest = left;
        if (right < h->size && h->data[right] < h->data[smallest]) smallest = right;
        if (smallest == i) break;
        int t = h->data[smallest];
        h->data[smallest] = h->data[i];
        h->data[i] = t;
        i = smallest;
    }
    return root;
}

typedef struct {
    IntHeap low;  // smaller half, negated: -low.data[0] is its largest value
    IntHeap high; // larger half: high.data[0] is its smallest value
} MedianFinder;

MedianFinder* medianFinderCreate() {
    return calloc(1, sizeof(MedianFinder));
}

void medianFinderAddNum(MedianFinder* obj, int num) {
    heapPush(&obj->low, -num);
    // The largest of low moves up, so low never holds a value above high's smallest.
    heapPush(&obj->high, -heapPop(&obj->low));
    if (obj->high.size > obj->low.size) heapPush(&obj->low, -heapPop(&obj->high));
}

double medianFinderFindMedian(MedianFinder* obj) {
    if (obj->low.size > obj->high.size) return -obj->low.data[0];
    return (-obj->low.data[0] + obj->high.data[0]) / 2.0;
}

void medianFinderFree(MedianFinder* obj) {
    free(obj->low.data);
    free(obj->high.data);
    free(obj);
}
