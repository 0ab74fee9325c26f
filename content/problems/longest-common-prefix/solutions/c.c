char* longestCommonPrefix(char** strs, int strsSize) {
    const char* first = strs[0];
    int length = 0;
    // Column by column; a shorter string shows its '\0' here, which never matches
    // a letter of first, so no string is read past its end.
    while (first[length] != '\0') {
        bool same = true;
        for (int k = 1; k < strsSize && same; k++) same = strs[k][length] == first[length];
        if (!same) break;
        length++;
    }
    char* prefix = malloc(length + 1);
    memcpy(prefix, first, length);
    prefix[length] = '\0';
    return prefix;
}
