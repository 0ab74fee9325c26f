int* plusOne(int* digits, int digitsSize, int* returnSize) {
    for (int i = digitsSize - 1; i >= 0; i--) {
        if (digits[i] < 9) {
            // this digit absorbs the carry: the answer has the same length
            int* result = malloc(digitsSize * sizeof(int));
            memcpy(result, digits, digitsSize * sizeof(int));
            result[i]++;
            for (int j = i + 1; j < digitsSize; j++) result[j] = 0; // the 9s that rolled over
            *returnSize = digitsSize;
            return result;
        }
    }
    // only 9s: the answer is 1 followed by zeros
    int* result = calloc(digitsSize + 1, sizeof(int));
    result[0] = 1;
    *returnSize = digitsSize + 1;
    return result;
}
