/* Finds the highest total score of a team in which no younger player outscores an older one.
   Player indices are sorted by age, then by score. In that order, each player extends the best
   earlier team whose last score is at most theirs, read as a prefix maximum from a Fenwick tree
   indexed by score. sortAges and sortScores hand the arrays to the comparator, so they are set
   before qsort. */
static const int* sortAges;
static const int* sortScores;

static int byAgeThenScore(const void* a, const void* b) {
    int pa = *(const int*)a, pb = *(const int*)b;
    if (sortAges[pa] != sortAges[pb]) return sortAges[pa] - sortAges[pb];
    return sortScores[pa] - sortScores[pb];
}

int bestTeamScore(int* scores, int scoresSize, int* ages, int agesSize) {
    (void)agesSize;
    int n = scoresSize, size = 0;
    int* order = malloc(n * sizeof(int));
    for (int i = 0; i < n; i++) {
        order[i] = i;
        /* size ends as the largest score, which is the tree's top index. */
        if (scores[i] > size) size = scores[i];
    }
    sortAges = ages;
    sortScores = scores;
    qsort(order, n, sizeof(int), byAgeThenScore);
    int* tree = calloc(size + 1, sizeof(int)); /* Fenwick tree of best team totals, indexed by last score */
    int answer = 0;
    for (int k = 0; k < n; k++) {
        int score = scores[order[k]], before = 0;
        /* Prefix maximum over scores up to this one: each step removes the lowest set bit. */
        for (int i = score; i > 0; i -= i & -i) if (tree[i] > before) before = tree[i];
        int total = score + before; /* best earlier team whose last score is at most this one */
        /* Raises every node whose range covers this score, so later prefix queries see the new
           total. */
        for (int i = score; i <= size; i += i & -i) if (total > tree[i]) tree[i] = total;
        if (total > answer) answer = total;
    }
    free(order);
    free(tree);
    return answer;
}
