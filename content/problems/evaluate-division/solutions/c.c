// Weighted union-find over variables numbered in order of appearance; weight[x] = x / parent[x].
static int findRoot(int* parent, double* weight, int x) {
    int p = parent[x];
    if (p != x) {
        int root = findRoot(parent, weight, p); // depth is at most the number of variables
        // weight[p] was just compressed to p / root, so the product is x / root; x/p = 2 and
        // p/root = 3 give 6.
        weight[x] *= weight[p]; // now x / root
        parent[x] = root;
    }
    return parent[x];
}

// Linear scan by name; -1 means the name never appeared in an equation.
static int lookup(char** names, int count, const char* name) {
    for (int i = 0; i < count; i++) {
        if (strcmp(names[i], name) == 0) return i;
    }
    return -1;
}

double* calcEquation(char*** equations, int equationsSize, int* equationsColSize, double* values,
                     int valuesSize, char*** queries, int queriesSize, int* queriesColSize, int* returnSize) {
    // Each equation adds at most two new names, so 2 * equationsSize ids suffice.
    int capacity = 2 * equationsSize;
    char** names = malloc(capacity * sizeof(char*));
    int* parent = malloc(capacity * sizeof(int));
    double* weight = malloc(capacity * sizeof(double));
    int count = 0;

    for (int i = 0; i < equationsSize; i++) {
        int ends[2];
        for (int j = 0; j < 2; j++) {
            int id = lookup(names, count, equations[i][j]);
            if (id == -1) {
                id = count++;
                // Keeps the caller's pointer, which names needs only until this function returns.
                names[id] = equations[i][j];
                parent[id] = id;
                weight[id] = 1.0;
            }
            ends[j] = id;
        }
        int a = ends[0], b = ends[1];
        int ra = findRoot(parent, weight, a), rb = findRoot(parent, weight, b);
        if (ra != rb) {
            parent[ra] = rb;
            // Since a = weight[a]·ra and b = weight[b]·rb, a / b = value gives ra / rb =
            // value·weight[b] / weight[a]; a/b = 2, weight[a] = 1, weight[b] = 3 gives 6.
            weight[ra] = values[i] * weight[b] / weight[a]; // ra / rb
        }
    }

    double* answers = malloc(queriesSize * sizeof(double));
    for (int q = 0; q < queriesSize; q++) {
        int c = lookup(names, count, queries[q][0]);
        int d = lookup(names, count, queries[q][1]);
        // Unknown names, or variables in different components, have no known ratio and answer
        // -1.0.
        if (c == -1 || d == -1 || findRoot(parent, weight, c) != findRoot(parent, weight, d)) {
            answers[q] = -1.0;
        } else {
            // Both weights are now relative to the same root, so their quotient is c / d.
            answers[q] = weight[c] / weight[d];
        }
    }
    free(names);
    free(parent);
    free(weight);
    *returnSize = queriesSize;
    return answers;
}
