/* True when word a belongs strictly after word b in the alphabet ranked by rank[]. */
static bool outOfOrder(const char* a, const char* b, const int* rank) {
    int i = 0;
    while (a[i] != '\0' && b[i] != '\0') {
        if (a[i] != b[i]) return rank[a[i] - 'a'] > rank[b[i] - 'a'];
        i++;
    }
    /* No differing letter: out of order only if b ran out first (a proper prefix of a). */
    return a[i] != '\0';
}

bool isAlienSorted(char** words, int wordsSize, char* order) {
    int rank[26];
    for (int i = 0; i < 26; i++) rank[order[i] - 'a'] = i;
    for (int k = 0; k + 1 < wordsSize; k++) {
        if (outOfOrder(words[k], words[k + 1], rank)) return false;
    }
    return true;
}
