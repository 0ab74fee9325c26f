int calPoints(char** operations, int operationsSize) {
    // Every entry pushes at most one score, so operationsSize slots always suffice.
    int* scores = malloc(sizeof(int) * operationsSize);
    int size = 0;
    long long total = 0; // it may leave the int range before a "C" brings it back
    for (int i = 0; i < operationsSize; i++) {
        const char* op = operations[i];
        if (strcmp(op, "C") == 0) {
            total -= scores[--size];
            continue;
        }
        int score;
        if (strcmp(op, "+") == 0) {
            score = scores[size - 1] + scores[size - 2];
        } else if (strcmp(op, "D") == 0) {
            score = 2 * scores[size - 1];
        } else {
            score = (int) strtol(op, NULL, 10);
        }
        scores[size++] = score;
        total += score;
    }
    free(scores);
    return (int) total;
}
