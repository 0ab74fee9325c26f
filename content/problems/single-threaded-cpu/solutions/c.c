// Simulates one processor that, whenever it is free, runs the shortest task that has already
// arrived, with ties going to the smaller index. getOrder sorts task indices by enqueue time. Each
// round it pushes every task that has arrived by the current time into a binary min-heap ordered
// by before, pops the top, and advances time by that task's length. The file-level jobs pointer is
// shared state that getOrder must set before qsort or before run.
static int** jobs; // the tasks, for the comparison functions

static int byArrival(const void* a, const void* b) {
    int x = jobs[*(const int*)a][0], y = jobs[*(const int*)b][0];
    return (x > y) - (x < y);
}

// The waiting room orders indices by job length, then by index.
static bool before(int a, int b) {
    return jobs[a][1] != jobs[b][1] ? jobs[a][1] < jobs[b][1] : a < b;
}

static void swapInts(int* a, int* b) {
    int t = *a;
    *a = *b;
    *b = t;
}

int* getOrder(int** tasks, int tasksSize, int* tasksColSize, int* returnSize) {
    int n = tasksSize;
    jobs = tasks;
    int* arrivals = malloc(sizeof(int) * n);
    for (int i = 0; i < n; i++) arrivals[i] = i;
    qsort(arrivals, n, sizeof(int), byArrival);

    int* heap = malloc(sizeof(int) * n);
    int size = 0;
    int* order = malloc(sizeof(int) * n);
    long long time = 0; // can pass 2^31: up to 10^5 jobs of 10^9 each
    int next = 0;
    for (int done = 0; done < n; done++) {
        // With an empty heap and an unfinished task, next is below n. If the next arrival is later
        // than time, the clock jumps to it so the heap gets at least one task.
        if (size == 0 && time < tasks[arrivals[next]][0]) time = tasks[arrivals[next]][0]; // idle
        while (next < n && tasks[arrivals[next]][0] <= time) {
            int i = size++;
            heap[i] = arrivals[next++];
            while (i > 0 && before(heap[i], heap[(i - 1) / 2])) {
                swapInts(&heap[i], &heap[(i - 1) / 2]);
                i = (i - 1) / 2;
            }
        }
        int task = heap[0];
        // The last leaf replaces the popped root and sifts down to restore heap order.
        heap[0] = heap[--size];
        for (int i = 0;;) {
            int first = i, left = 2 * i + 1, right = left + 1;
            if (left < size && before(heap[left], heap[first])) first = left;
            if (right < size && before(heap[right], heap[first])) first = right;
            if (first == i) break;
            swapInts(&heap[i], &heap[first]);
            i = first;
        }
        order[done] = task;
        time += tasks[task][1];
    }
    free(arrivals);
    free(heap);
    *returnSize = n;
    return order;
}
