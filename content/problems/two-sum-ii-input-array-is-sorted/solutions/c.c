int* twoSum(int* numbers, int numbersSize, int target, int* returnSize) {
    int* answer = malloc(2 * sizeof(int));
    *returnSize = 0;
    int lo = 0, hi = numbersSize - 1;
    while (lo < hi) {
        int total = numbers[lo] + numbers[hi];
        if (total == target) {
            answer[0] = lo + 1;
            answer[1] = hi + 1;
            *returnSize = 2;
            break;
        }
        if (total < target) {
            lo++; // even the largest partner is too small for numbers[lo]
        } else {
            hi--; // even the smallest partner is too large for numbers[hi]
        }
    }
    return answer;
}
