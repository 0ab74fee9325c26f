bool carPooling(int** trips, int tripsSize, int* tripsColSize, int capacity) {
    int change[1001] = {0}; // change[k]: how the load changes at kilometre k
    for (int i = 0; i < tripsSize; i++) {
        change[trips[i][1]] += trips[i][0];
        change[trips[i][2]] -= trips[i][0];
    }
    int load = 0;
    for (int k = 0; k < 1001; k++) {
        load += change[k];
        if (load > capacity) return false;
    }
    return true;
}
