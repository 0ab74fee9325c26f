char* addBinary(char* a, char* b) {
    int i = (int)strlen(a) - 1, j = (int)strlen(b) - 1;
    int width = (i > j ? i : j) + 2; /* at most one bit more than the longer string */
    char* bits = malloc(width + 1);
    bits[width] = '\0';
    int k = width; /* the sum is written from its lowest bit, at the back of the buffer */
    int carry = 0;
    while (i >= 0 || j >= 0 || carry > 0) {
        int total = carry;
        if (i >= 0) total += a[i--] - '0';
        if (j >= 0) total += b[j--] - '0';
        bits[--k] = (char)('0' + total % 2);
        carry = total / 2; /* a column sums to at most 3, so the carry is 0 or 1 */
    }
    if (k > 0) memmove(bits, bits + k, width - k + 1); /* no final carry: close the unused slot */
    return bits;
}
