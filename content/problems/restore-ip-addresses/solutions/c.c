// At most 3^4 splits can pass, so 81 slots always suffice.
#define MAX_ADDRESSES 81

// Tries lengths of 1 to 3 digits for number `placed`, records the choice in lengths and recurses.
// Once four numbers are placed, an address is built only if every digit of s was used.
static void place(const char* s, int n, int start, int placed, int* lengths, char** result, int* count) {
    int remaining = 4 - placed;
    if (remaining == 0) {
        if (start == n) {
            char* address = malloc(n + 4); // the digits, three dots and the terminator
            int pos = 0, from = 0;
            for (int p = 0; p < 4; p++) {
                if (p > 0) address[pos++] = '.';
                memcpy(address + pos, s + from, lengths[p]);
                pos += lengths[p];
                from += lengths[p];
            }
            address[pos] = '\0';
            result[(*count)++] = address;
        }
        return;
    }
    int left = n - start;
    // Each number needs one to three digits.
    if (left < remaining || left > 3 * remaining) return;
    int value = 0;
    for (int length = 1; length <= 3 && start + length <= n; length++) {
        // A number may start with 0 only when it is the single digit 0.
        if (length > 1 && s[start] == '0') break;
        value = value * 10 + (s[start + length - 1] - '0');
        // value only grows as length grows, so once it passes 255 no longer choice can fit either.
        if (value > 255) break;
        lengths[placed] = length;
        place(s, n, start + length, placed + 1, lengths, result, count);
    }
}

char** restoreIpAddresses(char* s, int* returnSize) {
    int n = (int)strlen(s);
    char** result = malloc(MAX_ADDRESSES * sizeof(char*));
    int lengths[4];
    *returnSize = 0;
    // returnSize doubles as the counter that place appends through.
    place(s, n, 0, 0, lengths, result, returnSize);
    return result;
}
