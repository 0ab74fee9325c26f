bool wordBreak(char* s, char** wordDict, int wordDictSize) {
    int n = strlen(s);
    int* lengths = malloc(sizeof(int) * wordDictSize);
    for (int w = 0; w < wordDictSize; w++) lengths[w] = strlen(wordDict[w]);
    bool* splits = calloc(n + 1, sizeof(bool)); /* splits[end]: s[0, end) splits into words */
    splits[0] = true;
    for (int end = 1; end <= n; end++) {
        /* C has no built-in hash set, so each word is compared in place: O(n * m * t) in all */
        for (int w = 0; w < wordDictSize && !splits[end]; w++) {
            int size = lengths[w];
            if (size <= end && splits[end - size] && strncmp(s + end - size, wordDict[w], size) == 0) {
                splits[end] = true;
            }
        }
    }
    bool answer = splits[n];
    free(splits);
    free(lengths);
    return answer;
}
