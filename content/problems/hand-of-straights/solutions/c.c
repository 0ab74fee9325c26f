static int compareInts(const void* a, const void* b) {
    int x = *(const int*)a, y = *(const int*)b;
    return (x > y) - (x < y);
}

bool isNStraightHand(int* hand, int handSize, int groupSize) {
    if (handSize % groupSize != 0) return false;
    int* sorted = malloc(handSize * sizeof(int));
    memcpy(sorted, hand, handSize * sizeof(int));
    qsort(sorted, handSize, sizeof(int), compareInts);

    // distinct values in increasing order, with their counts
    int* values = malloc(handSize * sizeof(int));
    int* counts = malloc(handSize * sizeof(int));
    int distinct = 0;
    for (int i = 0; i < handSize; i++) {
        if (distinct > 0 && values[distinct - 1] == sorted[i]) {
            counts[distinct - 1]++;
        } else {
            values[distinct] = sorted[i];
            counts[distinct++] = 1;
        }
    }

    bool ok = true;
    for (int i = 0; i < distinct && ok; i++) {
        int runs = counts[i];
        if (runs == 0) continue;
        // every copy left of the smallest value must open its own run;
        // the run's values must sit in the next groupSize slots, one apart
        for (int k = 0; k < groupSize; k++) {
            int j = i + k;
            if (j >= distinct || values[j] != values[i] + k || counts[j] < runs) {
                ok = false;
                break;
            }
            counts[j] -= runs;
        }
    }
    free(sorted);
    free(values);
    free(counts);
    return ok;
}
