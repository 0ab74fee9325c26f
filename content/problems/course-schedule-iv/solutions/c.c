// Answers reachability queries on a prerequisite graph by first building a full table of which
// course can reach which. Arrows a -> b are packed into one flat array by a counting sort on a. A
// breadth-first search from each course then fills that course's row of the table, and each query
// becomes one table lookup. The table holds n * n bools, so memory grows with the square of the
// course count.
bool* checkIfPrerequisite(int numCourses, int** prerequisites, int prerequisitesSize, int* prerequisitesColSize,
                          int** queries, int queriesSize, int* queriesColSize, int* returnSize) {
    int n = numCourses;
    // The courses right after a are later[start[a]] .. later[start[a + 1] - 1].
    int* start = calloc(n + 1, sizeof(int));
    for (int i = 0; i < prerequisitesSize; i++) start[prerequisites[i][0] + 1]++;
    // Prefix sums turn per-course arrow counts into start offsets: counts 2, 0, 1 become start 0,
    // 2, 2, 3.
    for (int c = 0; c < n; c++) start[c + 1] += start[c];
    int* later = malloc((prerequisitesSize > 0 ? prerequisitesSize : 1) * sizeof(int));
    int* fill = malloc(n * sizeof(int));
    // fill is a moving write position inside each course's range, so start keeps the range
    // boundaries.
    memcpy(fill, start, n * sizeof(int));
    for (int i = 0; i < prerequisitesSize; i++) later[fill[prerequisites[i][0]]++] = prerequisites[i][1];

    // reach[s * n + c]: can s reach c? One flat table, filled by a search from every course.
    bool* reach = calloc((size_t)n * n, sizeof(bool));
    int* queue = malloc(n * sizeof(int));
    for (int s = 0; s < n; s++) {
        bool* row = reach + (size_t)s * n;
        int head = 0, tail = 0;
        queue[tail++] = s;
        while (head < tail) {
            int course = queue[head++];
            for (int e = start[course]; e < start[course + 1]; e++) {
                if (!row[later[e]]) {
                    row[later[e]] = true;
                    queue[tail++] = later[e];
                }
            }
        }
    }

    bool* answers = malloc(queriesSize * sizeof(bool));
    for (int i = 0; i < queriesSize; i++) answers[i] = reach[(size_t)queries[i][0] * n + queries[i][1]];
    *returnSize = queriesSize;
    free(start);
    free(later);
    free(fill);
    free(reach);
    free(queue);
    return answers;
}
