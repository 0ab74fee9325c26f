bool checkValidString(char* s) {
    int low = 0, high = 0; // every open count from low to high is possible
    for (const char* p = s; *p; p++) {
        low += *p == '(' ? 1 : -1;
        high += *p == ')' ? -1 : 1;
        if (high < 0) return false; // too many ')' even if every star opens
        if (low < 0) low = 0;
    }
    return low == 0;
}
