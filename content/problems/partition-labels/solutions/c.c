int* partitionLabels(char* s, int* returnSize) {
    int n = strlen(s);
    int last[26] = {0};
    for (int i = 0; i < n; i++) last[s[i] - 'a'] = i;
    int* sizes = malloc(n * sizeof(int)); // at most one section per letter of s
    int count = 0, start = 0, end = 0;
    for (int i = 0; i < n; i++) {
        if (last[s[i] - 'a'] > end) end = last[s[i] - 'a'];
        if (i == end) {
            // no letter seen so far appears after i: cut here
            sizes[count++] = end - start + 1;
            start = i + 1;
        }
    }
    *returnSize = count;
    return sizes;
}
