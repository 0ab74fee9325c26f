/* Returns n rolls of 1..6 that make the overall mean exact: the missing sum must lie in n..6n and
   is spread as evenly as possible, so 11 over 3 rolls gives 4, 4, 3. */
int* missingRolls(int* rolls, int rollsSize, int mean, int n, int* returnSize) {
    int sum = 0;
    for (int i = 0; i < rollsSize; i++) sum += rolls[i];
    int missing = mean * (n + rollsSize) - sum;
    if (missing < n || missing > 6 * n) {
        *returnSize = 0;
        return malloc(sizeof(int));
    }
    int base = missing / n, extra = missing % n;
    int* result = malloc(sizeof(int) * n);
    for (int i = 0; i < n; i++) result[i] = i < extra ? base + 1 : base;
    *returnSize = n;
    return result;
}
