int countPalindromicSubsequence(char* s) {
    int right[26] = {0};
    uint32_t rightMask = 0;
    for (const char* p = s; *p; p++) {
        right[*p - 'a']++;
        rightMask |= 1u << (*p - 'a');
    }
    uint32_t leftMask = 0;
    uint32_t found[26] = {0}; // found[m] has bit o set once o, m, o has been seen
    for (const char* p = s; *p; p++) {
        int m = *p - 'a';
        if (--right[m] == 0) rightMask &= ~(1u << m);
        // Every letter on both sides of this position can be the outer one.
        found[m] |= leftMask & rightMask;
        leftMask |= 1u << m;
    }
    int total = 0;
    for (int m = 0; m < 26; m++) total += __builtin_popcount(found[m]);
    return total;
}
