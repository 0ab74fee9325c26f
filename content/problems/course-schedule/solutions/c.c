bool canFinish(int numCourses, int** prerequisites, int prerequisitesSize, int* prerequisitesColSize) {
    // Store the arrows out of each course in one flat array: unlocks of course b are
    // edges[start[b]] .. edges[start[b + 1] - 1].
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

    int* queue = malloc(numCourses * sizeof(int));
    int tail = 0;
    for (int c = 0; c < numCourses; c++) {
        if (waiting[c] == 0) queue[tail++] = c;
    }
    for (int head = 0; head < tail; head++) {
        int course = queue[head];
        for (int e = start[course]; e < start[course + 1]; e++) {
            if (--waiting[edges[e]] == 0) queue[tail++] = edges[e];
        }
    }
    // Every course that was ever queued was taken; a course on a loop never is.
    bool all = tail == numCourses;
    free(start);
    free(waiting);
    free(edges);
    free(fill);
    free(queue);
    return all;
}
