bool isMatch(char* s, char* p) {
    int m = strlen(s), n = strlen(p);
    // match[i * (n + 1) + j]: p[j..] matches all of s[i..]
    bool* match = calloc((size_t)(m + 1) * (n + 1), sizeof(bool));
    match[m * (n + 1) + n] = true;
    for (int i = m; i >= 0; i--) {
        for (int j = n - 1; j >= 0; j--) {
            bool first = i < m && (p[j] == s[i] || p[j] == '.');
            if (j + 1 < n && p[j + 1] == '*') {
                // the star piece matches nothing, or swallows s[i] and stays for more
                match[i * (n + 1) + j] = match[i * (n + 1) + j + 2] || (first && match[(i + 1) * (n + 1) + j]);
            } else {
                match[i * (n + 1) + j] = first && match[(i + 1) * (n + 1) + j + 1];
            }
        }
    }
    bool answer = match[0];
    free(match);
    return answer;
}
