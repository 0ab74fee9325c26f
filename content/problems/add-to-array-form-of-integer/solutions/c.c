int* addToArrayForm(int* num, int numSize, int k, int* returnSize) {
    /* k below 10^4 + 10 has at most five digits, and the sum at most one digit more than the longer number. */
    int capacity = (numSize > 5 ? numSize : 5) + 1;
    int* digits = malloc(capacity * sizeof(int)); /* the sum, lowest digit first */
    int count = 0;
    for (int i = numSize - 1; i >= 0 || k > 0; i--) {
        if (i >= 0) k += num[i]; /* k holds what is still to be added, carry included */
        digits[count++] = k % 10;
        k /= 10;
    }
    for (int a = 0, b = count - 1; a < b; a++, b--) { /* most significant digit first */
        int t = digits[a];
        digits[a] = digits[b];
        digits[b] = t;
    }
    *returnSize = count;
    return digits;
}
