// For each spell, counts the potions whose product with it reaches success. The potions are sorted
// once, and a lower-bound binary search finds the first potion of at least the ceiling of success
// / spell.
static int compareInts(const void* a, const void* b) {
    int x = *(const int*)a, y = *(const int*)b;
    return (x > y) - (x < y);
}

int* successfulPairs(int* spells, int spellsSize, int* potions, int potionsSize, long long success, int* returnSize) {
    // Sort a copy, so the caller's potions keep their order.
    int* ordered = malloc(potionsSize * sizeof(int));
    memcpy(ordered, potions, potionsSize * sizeof(int));
    qsort(ordered, potionsSize, sizeof(int), compareInts);

    int* counts = malloc(spellsSize * sizeof(int));
    for (int i = 0; i < spellsSize; i++) {
        // This is ceiling division: success 7 and spell 3 give need 3, since 3 * 3 = 9 reaches 7
        // while 2 * 3 = 6 does not.
        long long need = (success + spells[i] - 1) / spells[i]; // the weakest potion that works
        int lo = 0, hi = potionsSize;
        while (lo < hi) {
            int mid = lo + (hi - lo) / 2;
            if (ordered[mid] < need) lo = mid + 1;
            else hi = mid;
        }
        counts[i] = potionsSize - lo;
    }
    free(ordered);
    *returnSize = spellsSize;
    return counts;
}
