// A machine in a heap: its key is the rating (free heap) or the free second (busy heap).
typedef struct {
    long long key; // a free second can pass 2^31 when one machine runs every job
    int index;
} Entry;

static bool lessEntry(Entry a, Entry b) {
    return a.key != b.key ? a.key < b.key : a.index < b.index;
}

static void heapPush(Entry* heap, int* size, Entry e) {
    int i = (*size)++;
    heap[i] = e;
    while (i > 0 && lessEntry(heap[i], heap[(i - 1) / 2])) {
        Entry t = heap[i];
        heap[i] = heap[(i - 1) / 2];
        heap[(i - 1) / 2] = t;
        i = (i - 1) / 2;
    }
}

static Entry heapPop(Entry* heap, int* size) {
    Entry top = heap[0];
    heap[0] = heap[--(*size)];
    for (int i = 0;;) {
        int first = i, left = 2 * i + 1, right = left + 1;
        if (left < *size && lessEntry(heap[left], heap[first])) first = left;
        if (right < *size && lessEntry(heap[right], heap[first])) first = right;
        if (first == i) break;
        Entry t = heap[i];
        heap[i] = heap[first];
        heap[first] = t;
        i = first;
    }
    return top;
}

int* assignTasks(int* servers, int serversSize, int* tasks, int tasksSize, int* returnSize) {
    Entry* freeHeap = malloc(sizeof(Entry) * serversSize); // (rating, index)
    Entry* busyHeap = malloc(sizeof(Entry) * serversSize); // (free second, index)
    int freeSize = 0, busySize = 0;
    for (int i = 0; i < serversSize; i++) heapPush(freeHeap, &freeSize, (Entry){servers[i], i});
    int* ans = malloc(sizeof(int) * tasksSize);
    long long time = 0;
    for (int j = 0; j < tasksSize; j++) {
        if (time < j) time = j; // the job cannot start before it arrives
        if (freeSize == 0 && time < busyHeap[0].key) time = busyHeap[0].key; // wait for the first machine
        while (busySize > 0 && busyHeap[0].key <= time) {
            int i = heapPop(busyHeap, &busySize).index;
            heapPush(freeHeap, &freeSize, (Entry){servers[i], i});
        }
        int i = heapPop(freeHeap, &freeSize).index;
        ans[j] = i;
        heapPush(busyHeap, &busySize, (Entry){time + tasks[j], i});
    }
    free(freeHeap);
    free(busyHeap);
    *returnSize = tasksSize;
    return ans;
}
