/*
 * Multiplies two decimal strings digit by digit into little-endian slots, carries once, then
 * writes the digits most significant first.
 */
#include <string.h>

char* multiply(char* num1, char* num2) {
    int m = (int)strlen(num1), n = (int)strlen(num2);
    int* slots = calloc(m + n, sizeof(int)); /* slots[p] collects everything that lands in place p */
    for (int i = 0; i < m; i++) {
        int a = num1[m - 1 - i] - '0';
        for (int j = 0; j < n; j++) slots[i + j] += a * (num2[n - 1 - j] - '0');
    }
    for (int p = 0; p < m + n - 1; p++) {
        slots[p + 1] += slots[p] / 10;
        slots[p] %= 10;
    }
    /* Leading zeros are dropped but slot 0 is always kept, so a zero product prints "0". */
    int top = m + n - 1;
    while (top > 0 && slots[top] == 0) top--;
    char* out = malloc(top + 2);
    for (int p = top, k = 0; p >= 0; p--, k++) out[k] = (char)('0' + slots[p]);
    out[top + 1] = '\0';
    free(slots);
    return out;
}
