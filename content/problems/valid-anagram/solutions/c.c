bool isAnagram(char* s, char* t) {
    size_t n = strlen(s);
    if (n != strlen(t)) return false;

    // One counter per letter: up for s, down for t.
    int counts[26] = {0};
    for (size_t i = 0; i < n; i++) {
        counts[s[i] - 'a']++;
        counts[t[i] - 'a']--;
    }
    for (int c = 0; c < 26; c++) {
        if (counts[c] != 0) return false;
    }
    return true;
}
