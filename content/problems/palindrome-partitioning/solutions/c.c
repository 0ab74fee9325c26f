// Lists every way to split a string into palindromic pieces. A table of which substrings are
// palindromes is filled first. Then a recursive cut tries each palindromic piece from the current
// start, and at the end of the string it copies the chosen pieces into a growing result list.
typedef struct {
    char*** ways;
    int* sizes;
    int count, capacity;
} Ways;

// ends holds the last index of each piece chosen so far, and depth is how many are chosen.
static void cut(const char* s, int n, bool** pal, int start, int* ends, int depth, Ways* out) {
    if (start == n) {
        // ends[k] is where piece k stops; copy each piece into its own string
        if (out->count == out->capacity) {
            out->capacity *= 2;
            out->ways = realloc(out->ways, out->capacity * sizeof(char**));
            out->sizes = realloc(out->sizes, out->capacity * sizeof(int));
        }
        char** way = malloc(depth * sizeof(char*));
        // For "aab" with ends 1, 2, the pieces are "aa" from 0 to 1 and "b" from 2 to 2.
        for (int k = 0, from = 0; k < depth; from = ends[k] + 1, k++) {
            int len = ends[k] - from + 1;
            way[k] = malloc(len + 1);
            memcpy(way[k], s + from, len);
            way[k][len] = '\0';
        }
        out->ways[out->count] = way;
        out->sizes[out->count++] = depth;
        return;
    }
    for (int end = start; end < n; end++) {
        if (pal[start][end]) {
            ends[depth] = end;
            cut(s, n, pal, end + 1, ends, depth + 1, out);
        }
    }
}

char*** partition(char* s, int* returnSize, int** returnColumnSizes) {
    int n = strlen(s);
    // pal[i][j]: whether s[i..j] is a palindrome; row i + 1 is ready before row i
    bool** pal = malloc(n * sizeof(bool*));
    for (int i = 0; i < n; i++) pal[i] = calloc(n, sizeof(bool));
    for (int i = n - 1; i >= 0; i--) {
        for (int j = i; j < n; j++) {
            // Spans of one or two letters need only equal end letters; longer spans also need the
            // inner span from row i + 1.
            pal[i][j] = s[i] == s[j] && (j - i < 2 || pal[i + 1][j - 1]);
        }
    }

    // Room for 16 ways at first, doubled when full; the sizes array is handed to the caller as its
    // column sizes.
    Ways out = {malloc(16 * sizeof(char**)), malloc(16 * sizeof(int)), 0, 16};
    int* ends = malloc(n * sizeof(int));
    cut(s, n, pal, 0, ends, 0, &out);
    free(ends);
    for (int i = 0; i < n; i++) free(pal[i]);
    free(pal);

    *returnSize = out.count;
    *returnColumnSizes = out.sizes;
    return out.ways;
}
