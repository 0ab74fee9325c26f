// Counts boats that carry at most two people each. It sorts a copy of the weights, then pairs the
// heaviest remaining person with the lightest whenever their sum fits the limit.
static int ascending(const void* a, const void* b) {
    int x = *(const int*)a, y = *(const int*)b;
    return (x > y) - (x < y);
}

int numRescueBoats(int* people, int peopleSize, int limit) {
    int* weights = malloc(peopleSize * sizeof(int));
    memcpy(weights, people, peopleSize * sizeof(int));
    qsort(weights, peopleSize, sizeof(int), ascending);
    int light = 0, heavy = peopleSize - 1, boats = 0;
    // When light equals heavy, one person is left and still takes a boat.
    while (light <= heavy) {
        // The heaviest leaves now; the lightest joins if there is room.
        if (weights[light] + weights[heavy] <= limit) light++;
        heavy--;
        boats++;
    }
    free(weights);
    return boats;
}
