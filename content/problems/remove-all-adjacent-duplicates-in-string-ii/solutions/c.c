char* removeDuplicates(char* s, int k) {
    int n = strlen(s);
    // The result itself is the stack of characters; runLength[i] is the length of the run
    // of equal characters ending at result[i].
    char* result = malloc(n + 1);
    int* runLength = malloc(sizeof(int) * (n + 1));
    int size = 0;
    for (int i = 0; i < n; i++) {
        result[size] = s[i];
        runLength[size] = (size > 0 && result[size - 1] == s[i]) ? runLength[size - 1] + 1 : 1;
        size++;
        if (runLength[size - 1] == k) size -= k; // the run before it is on top again
    }
    result[size] = '\0';
    free(runLength);
    return result;
}
