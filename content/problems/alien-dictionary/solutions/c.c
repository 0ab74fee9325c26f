// Kahn's algorithm over a 26 x 26 table of rules "x comes before y".
char* alienOrder(char** words, int wordsSize) {
    bool present[26] = {false};
    bool after[26][26] = {{false}};
    int indegree[26] = {0};
    char* order = malloc(27);
    order[0] = '\0';
    for (int i = 0; i < wordsSize; i++)
        for (const char* p = words[i]; *p; p++) present[*p - 'a'] = true;
    for (int i = 0; i + 1 < wordsSize; i++) {
        const char *first = words[i], *second = words[i + 1];
        int j = 0;
        while (first[j] && second[j] && first[j] == second[j]) j++;
        if (first[j] && second[j]) {
            int x = first[j] - 'a', y = second[j] - 'a';
            if (!after[x][y]) { // count each rule once
                after[x][y] = true;
                indegree[y]++;
            }
        } else if (first[j]) {
            return order; // a word stands before its own prefix: no alphabet fits
        }
    }

    int ready[26], head = 0, tail = 0, letters = 0, len = 0;
    for (int x = 0; x < 26; x++) {
        if (!present[x]) continue;
        letters++;
        if (indegree[x] == 0) ready[tail++] = x;
    }
    while (head < tail) {
        int x = ready[head++];
        order[len++] = (char)('a' + x);
        for (int y = 0; y < 26; y++) {
            if (after[x][y] && --indegree[y] == 0) ready[tail++] = y;
        }
    }
    // letters on a cycle never become free
    order[len == letters ? len : 0] = '\0';
    return order;
}
