int countSubstrings(char* s) {
    int n = strlen(s), count = 0;
    for (int c = 0; c < 2 * n - 1; c++) { /* even c: centre on s[c / 2]; odd c: the gap after it */
        int left = c / 2, right = c / 2 + c % 2;
        while (left >= 0 && right < n && s[left] == s[right]) {
            count++; /* s[left..right] is one more palindrome around this centre */
            left--;
            right++;
        }
    }
    return count;
}
