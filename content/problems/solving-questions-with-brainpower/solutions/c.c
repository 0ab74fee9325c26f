long long mostPoints(int** questions, int questionsSize, int* questionsColSize) {
    (void)questionsColSize;
    int n = questionsSize;
    long long* best = calloc(n + 1, sizeof(long long)); /* best[i]: most points from question i to the end */
    for (int i = n - 1; i >= 0; i--) {
        long long jump = (long long)i + questions[i][1] + 1;
        int resume = jump < n ? (int)jump : n; /* first question open after answering i */
        long long answer = questions[i][0] + best[resume];
        best[i] = answer > best[i + 1] ? answer : best[i + 1];
    }
    long long result = best[0];
    free(best);
    return result;
}
