// Changes one letter's count by delta and keeps the number of agreeing letters up to date.
static void move(int* have, const int* need, int c, int delta, int* matches) {
    if (have[c] == need[c]) (*matches)--;
    have[c] += delta;
    if (have[c] == need[c]) (*matches)++;
}

bool checkInclusion(char* s1, char* s2) {
    int m = strlen(s1), n = strlen(s2);
    if (m > n) return false;
    int need[26] = {0}, have[26] = {0};
    for (int i = 0; i < m; i++) need[s1[i] - 'a']++;
    int matches = 0;  // letters whose counts agree; the empty stretch agrees on absent ones
    for (int c = 0; c < 26; c++) {
        if (need[c] == 0) matches++;
    }
    for (int i = 0; i < n; i++) {
        move(have, need, s2[i] - 'a', 1, &matches);
        if (i >= m) move(have, need, s2[i - m] - 'a', -1, &matches);  // the letter that just left
        if (matches == 26) return true;
    }
    return false;
}
