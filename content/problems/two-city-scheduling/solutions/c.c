static int compareSaving(const void* x, const void* y) {
    const int* a = *(const int* const*)x;
    const int* b = *(const int* const*)y;
    return (a[0] - a[1]) - (b[0] - b[1]);
}

int twoCitySchedCost(int** costs, int costsSize, int* costsColSize) {
    int n = costsSize / 2;
    // sort a copy of the row pointers, leaving the caller's order alone
    int** bySaving = malloc(costsSize * sizeof(int*));
    memcpy(bySaving, costs, costsSize * sizeof(int*));
    // the people for whom A saves the most over B go to A
    qsort(bySaving, costsSize, sizeof(int*), compareSaving);
    int total = 0;
    for (int i = 0; i < costsSize; i++) total += i < n ? bySaving[i][0] : bySaving[i][1];
    free(bySaving);
    return total;
}
