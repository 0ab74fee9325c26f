bool isIsomorphic(char* s, char* t) {
    // lastS[c]: 1 + the index where c last appeared in s (0 means not yet);
    // printable ASCII codes are below 128.
    int lastS[128] = {0};
    int lastT[128] = {0};
    for (int i = 0; s[i] != '\0'; i++) {
        unsigned char a = (unsigned char)s[i], b = (unsigned char)t[i];
        if (lastS[a] != lastT[b]) return false;
        lastS[a] = lastT[b] = i + 1;
    }
    return true;
}
