// No first piece of a valid split reaches this value: its successor would need more digits than remain.
#define LIMIT 10000000000LL

// Can s[start..] be cut into previous - 1, previous - 2, ...?
static bool restFollows(const char* s, int n, int start, long long previous) {
    if (start == n) return true;
    long long value = 0;
    for (int end = start; end < n; end++) {
        value = value * 10 + (s[end] - '0');
        if (value == previous - 1 && restFollows(s, n, end + 1, value)) return true;
        if (value >= previous) return false; // more digits only make it larger
    }
    return false;
}

bool splitString(char* s) {
    int n = (int)strlen(s);
    long long first = 0;
    for (int end = 0; end < n - 1; end++) { // the first piece leaves at least one digit
        first = first * 10 + (s[end] - '0');
        if (first >= LIMIT) return false;
        if (restFollows(s, n, end + 1, first)) return true;
    }
    return false;
}
