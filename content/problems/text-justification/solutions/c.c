char** fullJustify(char** words, int wordsSize, int maxWidth, int* returnSize) {
    // There are never more lines than words.
    char** lines = malloc(wordsSize * sizeof(char*));
    int count = 0;
    int i = 0;
    while (i < wordsSize) {
        // Pack: take words while they fit with one space between each two.
        int j = i + 1;
        int width = (int)strlen(words[i]);
        while (j < wordsSize && width + 1 + (int)strlen(words[j]) <= maxWidth) {
            width += 1 + (int)strlen(words[j]);
            j++;
        }
        char* line = malloc(maxWidth + 1);
        int pos = 0;
        if (j == wordsSize || j - i == 1) {
            // Last line or a lone word: single spaces, padded on the right.
            for (int k = i; k < j; k++) {
                if (k > i) line[pos++] = ' ';
                int len = (int)strlen(words[k]);
                memcpy(line + pos, words[k], len);
                pos += len;
            }
            memset(line + pos, ' ', maxWidth - pos);
        } else {
            int gaps = j - i - 1;
            int spaces = maxWidth - (width - gaps); // width counted one space per gap
            int even = spaces / gaps, extra = spaces % gaps;
            for (int k = i; k < j; k++) {
                if (k > i) {
                    // The first `extra` gaps take one more space than the rest.
                    int gap = even + (k - i - 1 < extra ? 1 : 0);
                    memset(line + pos, ' ', gap);
                    pos += gap;
                }
                int len = (int)strlen(words[k]);
                memcpy(line + pos, words[k], len);
                pos += len;
            }
        }
        line[maxWidth] = '\0';
        lines[count++] = line;
        i = j;
    }
    *returnSize = count;
    return lines;
}
