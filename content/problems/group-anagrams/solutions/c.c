#define LETTERS 26

// FNV-1a over the 26 letter counts.
static unsigned int hashCounts(const unsigned char* counts) {
    unsigned int h = 2166136261u;
    for (int i = 0; i < LETTERS; i++) {
        h ^= counts[i];
        h *= 16777619u;
    }
    return h;
}

char*** groupAnagrams(char** strs, int strsSize, int* returnSize, int** returnColumnSizes) {
    // counts[i] holds the letter counts of strs[i]; a word has at most 100 letters, so a byte is enough.
    unsigned char (*counts)[LETTERS] = calloc(strsSize, sizeof *counts);
    int* groupOf = malloc(strsSize * sizeof(int));
    int* firstWord = malloc(strsSize * sizeof(int));  // a word of each group, to compare keys with
    int* groupSize = calloc(strsSize, sizeof(int));

    // Open addressing from key to group number, in a power-of-two table at least twice the input size.
    unsigned int capacity = 1;
    while (capacity < 2u * (unsigned int)strsSize) capacity <<= 1;
    unsigned int mask = capacity - 1;
    int* slotGroup = malloc(capacity * sizeof(int));
    for (unsigned int s = 0; s < capacity; s++) slotGroup[s] = -1;

    int groups = 0;
    for (int i = 0; i < strsSize; i++) {
        for (const char* c = strs[i]; *c != '\0'; c++) counts[i][*c - 'a']++;
        unsigned int slot = hashCounts(counts[i]) & mask;
        while (slotGroup[slot] != -1 && memcmp(counts[firstWord[slotGroup[slot]]], counts[i], LETTERS) != 0) {
            slot = (slot + 1) & mask;
        }
        if (slotGroup[slot] == -1) {
            slotGroup[slot] = groups;
            firstWord[groups] = i;
            groups++;
        }
        groupOf[i] = slotGroup[slot];
        groupSize[groupOf[i]]++;
    }

    // The groups point at the caller's strings; no word is copied.
    char*** result = malloc(groups * sizeof(char**));
    *returnColumnSizes = malloc(groups * sizeof(int));
    for (int g = 0; g < groups; g++) {
        result[g] = malloc(groupSize[g] * sizeof(char*));
        (*returnColumnSizes)[g] = 0;
    }
    for (int i = 0; i < strsSize; i++) {
        int g = groupOf[i];
        result[g][(*returnColumnSizes)[g]++] = strs[i];
    }
    *returnSize = groups;

    free(counts);
    free(groupOf);
    free(firstWord);
    free(groupSize);
    free(slotGroup);
    return result;
}
