char* removeStars(char* s) {
    size_t n = strlen(s);
    char* page = malloc(n + 1); // the page never holds more than the whole input
    size_t top = 0;
    for (size_t i = 0; i < n; i++) {
        if (s[i] == '*') {
            top--; // the nearest letter still on the page is the last one
        } else {
            page[top++] = s[i];
        }
    }
    page[top] = '\0';
    return page;
}
