/* Finds the fewest stickers that cover every letter of target, using each sticker letter once, or
   -1 if none do. A bitmask marks the covered target positions. Masks are visited in increasing
   order, which works because a useful sticker always sets the lowest uncovered bit, so next
   exceeds mask. From each reached mask, only stickers holding that position's letter are tried,
   each applied greedily left to right. */
int minStickers(char** stickers, int stickersSize, char* target) {
    int t = (int)strlen(target);
    int full = (1 << t) - 1;
    int (*counts)[26] = calloc(stickersSize, sizeof *counts);
    for (int k = 0; k < stickersSize; k++) {
        for (const char* p = stickers[k]; *p; p++) counts[k][*p - 'a']++;
    }
    /* dp[mask]: fewest stickers covering the target positions in mask, -1 if unreached */
    int* dp = malloc(sizeof(int) * (full + 1));
    for (int m = 0; m <= full; m++) dp[m] = -1;
    dp[0] = 0;
    for (int mask = 0; mask < full; mask++) {
        if (dp[mask] < 0) continue;
        /* The lowest zero bit of mask always exists here because mask < full. */
        int first = __builtin_ctz(~mask);
        for (int k = 0; k < stickersSize; k++) {
            /* the lowest uncovered position must come from some sticker */
            if (counts[k][target[first] - 'a'] == 0) continue;
            int left[26];
            memcpy(left, counts[k], sizeof left);
            int next = mask;
            for (int j = 0; j < t; j++) {
                int c = target[j] - 'a';
                if (!(next >> j & 1) && left[c] > 0) {
                    left[c]--;
                    next |= 1 << j;
                }
            }
            if (dp[next] < 0 || dp[mask] + 1 < dp[next]) dp[next] = dp[mask] + 1;
        }
    }
    int answer = dp[full];
    free(dp);
    free(counts);
    return answer;
}
