#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Each string is written as its length, a '#', then its characters: "5#hello".
char* encode(char** strs, int strsSize) {
    size_t total = 0;
    for (int i = 0; i < strsSize; i++) {
        size_t len = strlen(strs[i]);
        total += snprintf(NULL, 0, "%zu#", len) + len;
    }
    char* out = malloc(total + 1);
    size_t pos = 0;
    for (int i = 0; i < strsSize; i++) {
        size_t len = strlen(strs[i]);
        pos += sprintf(out + pos, "%zu#", len);
        memcpy(out + pos, strs[i], len);
        pos += len;
    }
    out[pos] = '\0';
    return out;
}

char** decode(char* s, int* returnSize) {
    // Every encoded string takes at least two characters ("0#"), which bounds how many there are.
    size_t n = strlen(s);
    char** result = malloc((n / 2 + 1) * sizeof(char*));
    int count = 0;
    size_t i = 0;
    while (i < n) {
        char* hash;
        size_t len = strtoul(s + i, &hash, 10); // the digits end at the '#', whatever the string holds
        char* str = malloc(len + 1);
        memcpy(str, hash + 1, len);
        str[len] = '\0';
        result[count++] = str;
        i = (size_t) (hash + 1 - s) + len;
    }
    *returnSize = count;
    return result;
}
