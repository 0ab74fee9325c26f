int* findOrder(int numCourses, int** prerequisites, int prerequisitesSize, int* prerequisitesColSize, int* returnSize) {
    // The courses unlocked by course b are edges[start[b]] .. edges[start[b + 1] - 1].
    int* start = calloc(numCourses + 1, sizeof(int));
    int* waiting = calloc(numCourses, sizeof(int));
    for (int i = 0; i < prerequisitesSize; i++) {
        start[prerequisites[i][1] + 1]++;
        waiting[prerequisites[i][0]]++;
    }
    for (int c = 0; c < numCourses; c++) start[c + 1] += start[c];
    int* edges = malloc((prerequisitesSize > 0 ? prerequisitesSize : 1) * sizeof(int));
    int* fill = malloc(numCourses * sizeof(int));
    memcpy(fill, start, numCourses * sizeof(int));
    for (int i = 0; i < prerequisitesSize; i++) {
        edges[fill[prerequisites[i][1]]++] = prerequisites[i][0];
    }

    // order is also the queue: head reads it, tail appends to it.
    int* order = malloc(numCourses * sizeof(int));
    int tail = 0;
    for (int c = 0; c < numCourses; c++) {
        if (waiting[c] == 0) order[tail++] = c;
    }
    for (int head = 0; head < tail; head++) {
        int course = order[head];
        for (int e = start[course]; e < start[course + 1]; e++) {
            if (--waiting[edges[e]] == 0) order[tail++] = edges[e];
        }
    }
    free(start);
    free(waiting);
    free(edges);
    free(fill);
    // Courses on a loop are never placed.
    *returnSize = tail == numCourses ? numCourses : 0;
    return order;
}
