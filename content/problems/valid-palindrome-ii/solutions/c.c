static bool mirrored(const char* s, int lo, int hi) {
    while (lo < hi) {
        if (s[lo++] != s[hi--]) return false;
    }
    return true;
}

bool validPalindrome(char* s) {
    int lo = 0, hi = (int)strlen(s) - 1;
    while (lo < hi) {
        if (s[lo] != s[hi]) {
            // One of the two mismatched letters must be the deleted one.
            return mirrored(s, lo + 1, hi) || mirrored(s, lo, hi - 1);
        }
        lo++;
        hi--;
    }
    return true;
}
