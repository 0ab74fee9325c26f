int findMaxForm(char** strs, int strsSize, int M, int N) {
    // most[z * (N + 1) + o]: the most strings seen so far that fit in z zeros and o ones
    int* most = calloc((size_t)(M + 1) * (N + 1), sizeof(int));
    for (int i = 0; i < strsSize; i++) {
        int zeros = 0, ones = 0;
        for (const char* c = strs[i]; *c; c++) {
            if (*c == '0') zeros++; else ones++;
        }
        // downwards, so the cell read for (z - zeros, o - ones) still excludes this string
        for (int z = M; z >= zeros; z--) {
            for (int o = N; o >= ones; o--) {
                int with = most[(z - zeros) * (N + 1) + (o - ones)] + 1;
                if (with > most[z * (N + 1) + o]) most[z * (N + 1) + o] = with;
            }
        }
    }
    int answer = most[M * (N + 1) + N];
    free(most);
    return answer;
}
