// Max-heap helpers: every parent is at least as heavy as its children.
static void heapPush(int* heap, int* size, int w) {
    // Sifts the new weight up while its parent is lighter. The array was sized to stonesSize, and
    // each smash pops two and pushes at most one, so it never overflows.
    int i = (*size)++;
    heap[i] = w;
    while (i > 0 && heap[(i - 1) / 2] < heap[i]) {
        int parent = (i - 1) / 2;
        int t = heap[parent];
        heap[parent] = heap[i];
        heap[i] = t;
        i = parent;
    }
}

static int heapPop(int* heap, int* size) {
    int top = heap[0];
    // Moves the last leaf to the root and sinks it toward its heavier child; callers pop only when
    // size is above zero.
    heap[0] = heap[--(*size)];
    int i = 0;
    for (;;) {
        int largest = i, left = 2 * i + 1, right = left + 1;
        if (left < *size && heap[left] > heap[largest]) largest = left;
        if (right < *size && heap[right] > heap[largest]) largest = right;
        if (largest == i) break;
        int t = heap[largest];
        heap[largest] = heap[i];
        heap[i] = t;
        i = largest;
    }
    return top;
}

int lastStoneWeight(int* stones, int stonesSize) {
    int* heap = malloc(sizeof(int) * stonesSize);
    int size = 0;
    for (int i = 0; i < stonesSize; i++) heapPush(heap, &size, stones[i]);
    while (size > 1) {
        int y = heapPop(heap, &size);
        int x = heapPop(heap, &size);
        // Equal stones both vanish, while 7 and 3 leave 4.
        if (y > x) heapPush(heap, &size, y - x);
    }
    int result = size == 1 ? heap[0] : 0;
    free(heap);
    return result;
}
