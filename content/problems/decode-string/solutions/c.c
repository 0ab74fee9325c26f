// Expands an encoded string such as 3[a]2[bc] using a stack of growable text buffers that are
// always NUL-terminated. Each '[' parks the text built so far together with its repeat count. Each
// ']' appends the block's text that many times onto the parked text. Digits build up the current
// count, and letters are appended to the current buffer.
typedef struct {
    char* data;
    size_t len;
    size_t cap;
} Buffer;

static void bufferAppend(Buffer* b, const char* text, size_t n) {
    if (b->len + n + 1 > b->cap) {
        while (b->len + n + 1 > b->cap) b->cap = b->cap ? b->cap * 2 : 16;
        b->data = realloc(b->data, b->cap);
    }
    if (n > 0) memcpy(b->data + b->len, text, n);
    b->len += n;
    b->data[b->len] = '\0';
}

char* decodeString(char* s) {
    size_t n = strlen(s);
    // Every "[" follows a digit, so at most n / 2 blocks are open at once.
    Buffer* waiting = malloc(sizeof(Buffer) * (n / 2 + 1));
    int* counts = malloc(sizeof(int) * (n / 2 + 1));
    int depth = 0;
    Buffer current = {NULL, 0, 0};
    // Appending nothing still allocates, so an empty input returns an empty string rather than a
    // NULL pointer.
    bufferAppend(&current, "", 0);
    int count = 0;
    for (size_t i = 0; i < n; i++) {
        char ch = s[i];
        if (isdigit((unsigned char)ch)) {
            count = count * 10 + (ch - '0');
        } else if (ch == '[') {
            // Park the text built so far; the block starts empty.
            waiting[depth] = current;
            counts[depth] = count;
            depth++;
            current = (Buffer){NULL, 0, 0};
            bufferAppend(&current, "", 0);
            count = 0;
        } else if (ch == ']') {
            depth--;
            Buffer before = waiting[depth];
            // A count of 0 drops the block and keeps only the parked text.
            for (int t = 0; t < counts[depth]; t++) bufferAppend(&before, current.data, current.len);
            free(current.data);
            current = before;
        } else {
            bufferAppend(&current, &ch, 1);
        }
    }
    free(waiting);
    free(counts);
    // The caller owns the returned string.
    return current.data;
}
