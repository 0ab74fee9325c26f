int minExtraChar(char* s, char** dictionary, int dictionarySize) {
    // The trie lives in one array of nodes; node 0 is the root, so 0 also means "no child".
    int capacity = 1;
    for (int w = 0; w < dictionarySize; w++) capacity += strlen(dictionary[w]);
    int (*children)[26] = calloc(capacity, sizeof *children);
    bool* isWord = calloc(capacity, sizeof(bool));
    int count = 1;
    for (int w = 0; w < dictionarySize; w++) {
        int node = 0;
        for (const char* p = dictionary[w]; *p; p++) {
            int c = *p - 'a';
            if (children[node][c] == 0) children[node][c] = count++;
            node = children[node][c];
        }
        isWord[node] = true;
    }

    int n = strlen(s);
    int* best = calloc(n + 1, sizeof(int));  // best[i]: fewest leftovers in s[i..]
    for (int i = n - 1; i >= 0; i--) {
        best[i] = best[i + 1] + 1;  // leave s[i] over
        int node = 0;
        for (int j = i; j < n; j++) {
            node = children[node][s[j] - 'a'];
            if (node == 0) break;  // no word starts with s[i..j]
            if (isWord[node] && best[j + 1] < best[i]) best[i] = best[j + 1];
        }
    }
    int result = best[0];
    free(best);
    free(isWord);
    free(children);
    return result;
}
