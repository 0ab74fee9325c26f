bool isSubsequence(char* s, char* t) {
    // s points at the next letter to find, t at the next letter to read.
    while (*s != '\0' && *t != '\0') {
        if (*s == *t) s++;
        t++;
    }
    return *s == '\0';
}
