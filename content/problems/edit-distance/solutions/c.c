// Edit distance kept in one row of n + 1 cells: after pass i, row[j] is the cost of turning the
// first i letters of word1 into the first j of word2.
int minDistance(char* word1, char* word2) {
    int m = strlen(word1), n = strlen(word2);
    int* row = malloc((n + 1) * sizeof(int));
    for (int j = 0; j <= n; j++) row[j] = j;
    for (int i = 1; i <= m; i++) {
        // diagonal holds the previous row's value at j - 1 before it is overwritten
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= n; j++) {
            int above = row[j];
            if (word1[i - 1] == word2[j - 1]) {
                row[j] = diagonal;
            } else {
                // Picks the cheapest of substitute (diagonal), delete (above) or insert (row[j -
                // 1], already this row's value); "a" to "b" gives 1 + 0 = 1.
                int best = diagonal < above ? diagonal : above;
                if (row[j - 1] < best) best = row[j - 1];
                row[j] = 1 + best;
            }
            diagonal = above;
        }
    }
    int result = row[n];
    free(row);
    return result;
}
