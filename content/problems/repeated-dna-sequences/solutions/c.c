#define WINDOW 10
#define CODES (1 << 20) // four letters at two bits each: 4^10 possible windows

static int digit(char letter) {
    switch (letter) {
        case 'A': return 0;
        case 'C': return 1;
        case 'G': return 2;
        default: return 3;
    }
}

char** findRepeatedDnaSequences(char* s, int* returnSize) {
    int n = (int)strlen(s);
    // One small counter per possible code (a megabyte) instead of a hash map; counters stop at 2,
    // so a window seen hundreds of times cannot wrap around and be reported again.
    unsigned char* seen = calloc(CODES, 1);
    // Every answer is reported at its second occurrence, so there are fewer answers than windows.
    char** result = malloc((n > WINDOW ? n - WINDOW + 1 : 1) * sizeof(char*));
    int count = 0;
    int code = 0;
    for (int i = 0; i < n; i++) {
        code = ((code << 2) | digit(s[i])) & (CODES - 1);
        if (i < WINDOW - 1 || seen[code] == 2) continue;
        if (++seen[code] == 2) {
            char* piece = malloc(WINDOW + 1);
            memcpy(piece, s + i - (WINDOW - 1), WINDOW);
            piece[WINDOW] = '\0';
            result[count++] = piece;
        }
    }
    free(seen);
    *returnSize = count;
    return result;
}
