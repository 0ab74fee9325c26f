char* removeKdigits(char* num, int k) {
    int n = strlen(num);
    char* kept = malloc(n + 2); // a stack that never decreases from bottom to top
    int size = 0;
    for (int i = 0; i < n; i++) {
        // Removing a larger digit before a smaller one lowers an earlier position.
        while (k > 0 && size > 0 && kept[size - 1] > num[i]) {
            size--;
            k--;
        }
        kept[size++] = num[i];
    }
    size -= k; // leftover removals come off the non-decreasing end
    int start = 0;
    while (start < size && kept[start] == '0') start++;
    if (start == size) {
        strcpy(kept, "0");
        return kept;
    }
    memmove(kept, kept + start, size - start);
    kept[size - start] = '\0';
    return kept;
}
