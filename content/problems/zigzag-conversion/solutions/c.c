#include <string.h>

char* convert(char* s, int numRows) {
    int n = (int)strlen(s);
    char* out = malloc(n + 1);
    if (numRows == 1) {
        memcpy(out, s, n + 1);
        return out;
    }
    int cycle = 2 * (numRows - 1), k = 0;
    for (int r = 0; r < numRows; r++) {
        for (int j = 0; j + r < n; j += cycle) {
            out[k++] = s[j + r];
            /* middle rows also get one character on the way back up */
            if (r > 0 && r < numRows - 1 && j + cycle - r < n) out[k++] = s[j + cycle - r];
        }
    }
    out[k] = '\0';
    return out;
}
