int numDecodings(char* s) {
    /* unsigned: a prefix count may pass 2^31 - 1 and must wrap without undefined behaviour */
    unsigned prev2 = 1, prev1 = s[0] == '0' ? 0 : 1; /* readings of prefixes of length i - 1 and i */
    for (size_t i = 1; s[i] != '\0'; i++) {
        unsigned current = s[i] != '0' ? prev1 : 0; /* s[i] alone */
        int pair = (s[i - 1] - '0') * 10 + (s[i] - '0');
        if (pair >= 10 && pair <= 26) current += prev2; /* s[i - 1] and s[i] as one letter */
        prev2 = prev1;
        prev1 = current;
    }
    return (int)prev1;
}
