// Computes how long news from the head takes to reach every employee. A counting pass turns the
// manager array into flat report lists. A breadth-first walk from the head then gives each report
// its manager's hearing time plus informTime, and the answer is the largest time seen.
int numOfMinutes(int n, int headID, int* manager, int managerSize, int* informTime, int informTimeSize) {
    // Report lists stored flat: the reports of e are order[start[e]] .. order[start[e + 1] - 1].
    int* start = calloc(n + 1, sizeof(int));
    for (int e = 0; e < n; e++) {
        // Counting into slot manager + 1 lets the prefix sum leave start[m] at m's first report,
        // e.g. managers {-1,0,0} give start {0,2,2,2}.
        if (manager[e] != -1) start[manager[e] + 1]++;
    }
    for (int e = 0; e < n; e++) start[e + 1] += start[e];
    int* order = malloc(sizeof(int) * (n > 1 ? n - 1 : 1));
    int* fill = malloc(sizeof(int) * n);
    // fill is a moving cursor, so start keeps the list boundaries.
    memcpy(fill, start, sizeof(int) * n);
    for (int e = 0; e < n; e++) {
        if (manager[e] != -1) order[fill[manager[e]]++] = e;
    }

    int* heard = calloc(n, sizeof(int));
    int* queue = malloc(sizeof(int) * n);
    int front = 0, back = 0, latest = 0;
    queue[back++] = headID;
    while (front < back) {
        int employee = queue[front++];
        if (heard[employee] > latest) latest = heard[employee];
        // Every direct report hears the news informTime[employee] minutes later.
        for (int k = start[employee]; k < start[employee + 1]; k++) {
            int report = order[k];
            heard[report] = heard[employee] + informTime[employee];
            queue[back++] = report;
        }
    }

    free(start);
    free(order);
    free(fill);
    free(heard);
    free(queue);
    return latest;
}
