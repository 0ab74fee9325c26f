char* longestDiverseString(int a, int b, int c) {
    int left[3] = {a, b, c};
    char* tune = malloc(a + b + c + 1);
    int len = 0;
    for (;;) {
        // Rank the three letters by copies left: order[0] is big, order[1] is mid.
        int order[3] = {0, 1, 2};
        for (int i = 0; i < 3; i++)
            for (int j = i + 1; j < 3; j++)
                if (left[order[j]] > left[order[i]]) {
                    int t = order[i];
                    order[i] = order[j];
                    order[j] = t;
                }
        int big = order[0], mid = order[1];
        int take = left[big] < 2 ? left[big] : 2;
        for (int k = 0; k < take; k++) tune[len++] = 'a' + big;
        if (left[mid] == 0) break; // nothing can separate another pair of big
        left[big] -= take;
        // A separator only while big still leads; otherwise mid leads the next round anyway.
        if (left[big] >= left[mid]) {
            tune[len++] = 'a' + mid;
            left[mid]--;
        }
    }
    tune[len] = '\0';
    return tune;
}
