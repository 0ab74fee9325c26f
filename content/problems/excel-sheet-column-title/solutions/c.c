char* convertToTitle(int columnNumber) {
    char* title = malloc(8); // 2^31 - 1 needs 7 letters, plus the terminator
    int len = 0;
    int n = columnNumber;
    while (n > 0) {
        n--; // letters stand for 1..26; make this digit 0..25
        title[len++] = (char) ('A' + n % 26);
        n /= 26;
    }
    title[len] = '\0';
    // the letters were written last-first
    for (int i = 0, j = len - 1; i < j; i++, j--) {
        char t = title[i];
        title[i] = title[j];
        title[j] = t;
    }
    return title;
}
