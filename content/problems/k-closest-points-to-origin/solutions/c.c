static int dist(int* p) {
    return p[0] * p[0] + p[1] * p[1];
}

static void swapPoints(int** heap, int a, int b) {
    int* t = heap[a];
    heap[a] = heap[b];
    heap[b] = t;
}

int** kClosest(int** points, int pointsSize, int* pointsColSize, int k, int* returnSize, int** returnColumnSizes) {
    // Max-heap of the k nearest points so far: the farthest of them is at the root.
    int** heap = malloc(sizeof(int*) * k);
    int size = 0;
    for (int p = 0; p < pointsSize; p++) {
        if (size < k) {
            int i = size++;
            heap[i] = points[p];
            while (i > 0 && dist(heap[(i - 1) / 2]) < dist(heap[i])) {
                swapPoints(heap, i, (i - 1) / 2);
                i = (i - 1) / 2;
            }
        } else if (dist(points[p]) < dist(heap[0])) {
            heap[0] = points[p];
            int i = 0;
            for (;;) {
                int farthest = i, left = 2 * i + 1, right = left + 1;
                if (left < size && dist(heap[left]) > dist(heap[farthest])) farthest = left;
                if (right < size && dist(heap[right]) > dist(heap[farthest])) farthest = right;
                if (farthest == i) break;
                swapPoints(heap, i, farthest);
                i = farthest;
            }
        }
    }
    // The heap holds the caller's rows; copy them so the result owns its memory.
    int** result = malloc(sizeof(int*) * k);
    *returnColumnSizes = malloc(sizeof(int) * k);
    for (int i = 0; i < k; i++) {
        result[i] = malloc(sizeof(int) * 2);
        result[i][0] = heap[i][0];
        result[i][1] = heap[i][1];
        (*returnColumnSizes)[i] = 2;
    }
    free(heap);
    *returnSize = k;
    return result;
}
