int minDeletions(char* s) {
    int counts[26] = {0};
    for (const char* p = s; *p; p++) counts[*p - 'a']++;
    int top = 0;
    for (int i = 0; i < 26; i++) {
        if (counts[i] > top) top = counts[i];
    }
    int* letters = calloc(top + 1, sizeof(int)); // letters[f]: how many letters occur f times
    for (int i = 0; i < 26; i++) letters[counts[i]]++;
    int deletions = 0;
    for (int f = top; f > 0; f--) {
        if (letters[f] > 1) {
            int extra = letters[f] - 1; // one letter keeps this level, the rest drop one
            deletions += extra;
            letters[f - 1] += extra;
        }
    }
    free(letters);
    return deletions;
}
