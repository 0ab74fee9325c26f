bool isValid(char* s) {
    size_t n = strlen(s);
    // At most every character is an opener, so n slots always suffice.
    char* stack = malloc(n + 1);
    size_t top = 0;
    bool ok = true;
    for (size_t i = 0; i < n && ok; i++) {
        char ch = s[i];
        if (ch == '(' || ch == '[' || ch == '{') {
            stack[top++] = ch;
            continue;
        }
        char want = ch == ')' ? '(' : ch == ']' ? '[' : '{';
        if (top == 0 || stack[top - 1] != want) {
            ok = false;
        } else {
            top--;
        }
    }
    ok = ok && top == 0;
    free(stack);
    return ok;
}
