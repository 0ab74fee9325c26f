int characterReplacement(char* s, int k) {
    int counts[26] = {0};
    int top = 0;  // highest count one letter has reached in any window so far
    int left = 0, right = 0;
    for (; s[right] != '\0'; right++) {
        int letter = s[right] - 'A';
        if (++counts[letter] > top) top = counts[letter];
        if (right - left + 1 - top > k) {
            // Not enough repaints for a longer window: slide one step instead of growing.
            counts[s[left] - 'A']--;
            left++;
        }
    }
    return right - left;  // the window never shrank, so its final length is the answer
}
