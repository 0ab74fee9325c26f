long long minimumFuelCost(int** roads, int roadsSize, int* roadsColSize, int seats) {
    int n = roadsSize + 1;
    // Adjacency in compressed form: the neighbours of t are next[first[t] .. first[t + 1]).
    int* first = calloc(n + 1, sizeof(int));
    int* next = malloc((2 * roadsSize + 1) * sizeof(int));
    for (int i = 0; i < roadsSize; i++) {
        first[roads[i][0] + 1]++;
        first[roads[i][1] + 1]++;
    }
    for (int t = 0; t < n; t++) first[t + 1] += first[t];
    int* fill = malloc(n * sizeof(int));
    memcpy(fill, first, n * sizeof(int));
    for (int i = 0; i < roadsSize; i++) {
        next[fill[roads[i][0]]++] = roads[i][1];
        next[fill[roads[i][1]]++] = roads[i][0];
    }

    // Breadth-first order: every town appears after its parent.
    int* parent = malloc(n * sizeof(int));
    int* order = malloc(n * sizeof(int));
    parent[0] = -1;
    order[0] = 0;
    int size = 1;
    for (int i = 0; i < size; i++) {
        int town = order[i];
        for (int j = first[town]; j < first[town + 1]; j++) {
            if (next[j] != parent[town]) {
                parent[next[j]] = town;
                order[size++] = next[j];
            }
        }
    }

    // Walking the order backwards, each town's head count is complete when it is reached.
    int* people = fill; // reused: one slot per town
    for (int t = 0; t < n; t++) people[t] = 1;
    long long fuel = 0;
    for (int i = n - 1; i >= 1; i--) {
        int town = order[i];
        fuel += (people[town] + seats - 1) / seats;
        people[parent[town]] += people[town];
    }

    free(first);
    free(next);
    free(fill);
    free(parent);
    free(order);
    return fuel;
}
