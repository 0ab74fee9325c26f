// Merges accounts that share any address, using union-find over account indices. Each Entry pairs
// an address with the index of its account. Sorting the entries by address puts equal addresses
// side by side, and neighbours with the same address join their accounts. Two more passes over the
// sorted entries count each group's distinct addresses, then write them in order after a copy of
// the root account's name. Names and addresses are copied, so the result owns its strings.
typedef struct {
    char* email;
    int account;
} Entry;

static int byEmail(const void* a, const void* b) {
    return strcmp(((const Entry*)a)->email, ((const Entry*)b)->email);
}

// Returns the root of x, halving the path on the way so later finds are shorter.
static int findRoot(int* parent, int x) {
    while (parent[x] != x) {
        parent[x] = parent[parent[x]]; // path halving
        x = parent[x];
    }
    return x;
}

static char* copyString(const char* s) {
    char* copy = malloc(strlen(s) + 1);
    strcpy(copy, s);
    return copy;
}

char*** accountsMerge(char*** accounts, int accountsSize, int* accountsColSize, int* returnSize,
                      int** returnColumnSizes) {
    int* parent = malloc(accountsSize * sizeof(int));
    int total = 0;
    for (int i = 0; i < accountsSize; i++) {
        parent[i] = i;
        // Column 0 holds the name, so each account adds its size minus one addresses.
        total += accountsColSize[i] - 1;
    }
    // Sorting every (address, account) pair puts equal addresses next to each other,
    // so no hash map is needed: neighbours with the same address join their accounts.
    Entry* entries = malloc(total * sizeof(Entry));
    int k = 0;
    for (int i = 0; i < accountsSize; i++) {
        for (int j = 1; j < accountsColSize[i]; j++) entries[k++] = (Entry){accounts[i][j], i};
    }
    qsort(entries, total, sizeof(Entry), byEmail);
    for (int e = 1; e < total; e++) {
        if (strcmp(entries[e].email, entries[e - 1].email) == 0) {
            // The later account's root is hung under the earlier account's root. If both already
            // share a root, this just sets that root to itself.
            parent[findRoot(parent, entries[e].account)] = findRoot(parent, entries[e - 1].account);
        }
    }

    // Count the distinct addresses of every group, then fill the rows in sorted address order.
    int* count = calloc(accountsSize, sizeof(int));
    for (int e = 0; e < total; e++) {
        if (e == 0 || strcmp(entries[e].email, entries[e - 1].email) != 0) {
            count[findRoot(parent, entries[e].account)]++;
        }
    }
    int* row = malloc(accountsSize * sizeof(int)); // output row of each root
    int rows = 0;
    for (int i = 0; i < accountsSize; i++) {
        // Only roots with at least one address get a row, numbered in index order. For example, if
        // roots 0 and 2 qualify they get rows 0 and 1, and every other index gets -1.
        row[i] = count[i] > 0 ? rows++ : -1;
    }
    char*** merged = malloc((rows > 0 ? rows : 1) * sizeof(char**));
    *returnColumnSizes = malloc((rows > 0 ? rows : 1) * sizeof(int));
    for (int i = 0; i < accountsSize; i++) {
        if (row[i] < 0) continue;
        // One slot for the name plus count[i] addresses. The column size starts at 1 and grows as
        // addresses are written.
        merged[row[i]] = malloc((count[i] + 1) * sizeof(char*));
        merged[row[i]][0] = copyString(accounts[i][0]);
        (*returnColumnSizes)[row[i]] = 1;
    }
    for (int e = 0; e < total; e++) {
        // Only the first entry of each run of equal addresses is written, so every address appears
        // once.
        if (e > 0 && strcmp(entries[e].email, entries[e - 1].email) == 0) continue;
        int r = row[findRoot(parent, entries[e].account)];
        merged[r][(*returnColumnSizes)[r]++] = copyString(entries[e].email);
    }
    *returnSize = rows;
    free(parent);
    free(entries);
    free(count);
    free(row);
    return merged;
}
