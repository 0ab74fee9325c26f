// a goes first when a + b reads larger than b + a; a card has at most 10 digits.
static int readsLarger(const void* x, const void* y) {
    const char* a = *(const char* const*) x;
    const char* b = *(const char* const*) y;
    char ab[21], ba[21];
    snprintf(ab, sizeof ab, "%s%s", a, b);
    snprintf(ba, sizeof ba, "%s%s", b, a);
    return strcmp(ba, ab); // both have the same length, so this compares the numbers
}

char* largestNumber(int* nums, int numsSize) {
    char** words = malloc(numsSize * sizeof(char*));
    size_t total = 0;
    for (int i = 0; i < numsSize; i++) {
        words[i] = malloc(11);
        snprintf(words[i], 11, "%d", nums[i]);
        total += strlen(words[i]);
    }
    qsort(words, numsSize, sizeof(char*), readsLarger);

    char* result = malloc(total + 1);
    if (strcmp(words[0], "0") == 0) {
        strcpy(result, "0"); // after sorting, a leading "0" means every card is 0
    } else {
        size_t length = 0;
        for (int i = 0; i < numsSize; i++) {
            size_t w = strlen(words[i]);
            memcpy(result + length, words[i], w);
            length += w;
        }
        result[length] = '\0';
    }
    for (int i = 0; i < numsSize; i++) free(words[i]);
    free(words);
    return result;
}
