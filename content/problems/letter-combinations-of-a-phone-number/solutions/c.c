// Builds every letter spelling of a digit string. letterCombinations sizes the result as the
// product of each digit's letter count, then spell fills one shared path depth-first and copies it
// out at full length, so a '0' or '1' yields no words.
static const char* KEYPAD[10] = {"", "", "abc", "def", "ghi", "jkl", "mno", "pqrs", "tuv", "wxyz"};

static void spell(const char* digits, int n, int i, char* path, char** result, int* count) {
    if (i == n) {
        char* word = malloc(n + 1);
        // Copies n + 1 bytes so the '\0' set at path[n] ends each word.
        memcpy(word, path, n + 1);
        result[(*count)++] = word;
        return;
    }
    for (const char* letter = KEYPAD[digits[i] - '0']; *letter; letter++) {
        path[i] = *letter; // the next letter overwrites this one
        spell(digits, n, i + 1, path, result, count);
    }
}

char** letterCombinations(char* digits, int* returnSize) {
    int n = (int)strlen(digits);
    *returnSize = 0;
    if (n == 0) return malloc(sizeof(char*));
    int total = 1;
    for (int i = 0; i < n; i++) total *= (int)strlen(KEYPAD[digits[i] - '0']);
    char** result = malloc(total * sizeof(char*));
    char path[n + 1];
    path[n] = '\0';
    spell(digits, n, 0, path, result, returnSize);
    return result;
}
