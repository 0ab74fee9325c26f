int strStr(char* haystack, char* needle) {
    int m = (int) strlen(needle);
    // border[i]: length of the longest proper prefix of needle[0..i] that is also its suffix
    int* border = calloc(m, sizeof(int));
    for (int i = 1, k = 0; i < m; i++) {
        while (k > 0 && needle[i] != needle[k]) k = border[k - 1];
        if (needle[i] == needle[k]) k++;
        border[i] = k;
    }

    int found = -1;
    for (int i = 0, k = 0; haystack[i] != '\0'; i++) { // k: letters of needle matched so far
        while (k > 0 && haystack[i] != needle[k]) {
            k = border[k - 1]; // keep the longest part of the match that can still grow
        }
        if (haystack[i] == needle[k]) k++;
        if (k == m) {
            found = i - m + 1;
            break;
        }
    }
    free(border);
    return found;
}
