/* compound words are found with a split table per word and a sorted copy of the list for lookups */
static int cmpStr(const void* a, const void* b) {
    return strcmp(*(char* const*)a, *(char* const*)b);
}

static bool listed(char** sorted, int count, const char* word, int start, int len, char* buffer) {
    memcpy(buffer, word + start, len);
    buffer[len] = '\0';
    const char* key = buffer;
    return bsearch(&key, sorted, count, sizeof(char*), cmpStr) != NULL;
}

char** findAllConcatenatedWordsInADict(char** words, int wordsSize, int* returnSize) {
    char** sorted = malloc(wordsSize * sizeof(char*));
    memcpy(sorted, words, wordsSize * sizeof(char*));
    qsort(sorted, wordsSize, sizeof(char*), cmpStr);
    char** result = malloc(wordsSize * sizeof(char*));
    char buffer[32];
    bool ok[32];
    *returnSize = 0;
    for (int w = 0; w < wordsSize; w++) {
        int n = strlen(words[w]);
        ok[0] = true; /* ok[i]: the first i letters cut into listed words */
        for (int i = 1; i <= n; i++) {
            ok[i] = false;
            for (int j = i == n ? 1 : 0; j < i && !ok[i]; j++) { /* the whole word may not be its own piece */
                if (ok[j] && listed(sorted, wordsSize, words[w], j, i - j, buffer)) ok[i] = true;
            }
        }
        if (ok[n]) {
            result[*returnSize] = malloc(n + 1);
            strcpy(result[*returnSize], words[w]);
            (*returnSize)++;
        }
    }
    free(sorted);
    return result;
}
