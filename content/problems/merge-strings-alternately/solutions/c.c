// Interleaves the two strings letter by letter, then appends what remains of the longer one,
// returning a new heap string that the caller must free.
char* mergeAlternately(char* word1, char* word2) {
    size_t len1 = strlen(word1), len2 = strlen(word2);
    size_t shared = len1 < len2 ? len1 : len2;
    char* merged = malloc(len1 + len2 + 1);
    size_t out = 0;
    for (size_t i = 0; i < shared; i++) {
        merged[out++] = word1[i];
        merged[out++] = word2[i];
    }
    // At most one of the two tails is non-empty.
    memcpy(merged + out, word1 + shared, len1 - shared);
    out += len1 - shared;
    memcpy(merged + out, word2 + shared, len2 - shared);
    out += len2 - shared;
    merged[out] = '\0';
    return merged;
}
