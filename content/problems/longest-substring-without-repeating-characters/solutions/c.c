int lengthOfLongestSubstring(char* s) {
    int last[256];  // character -> index of its latest occurrence, -1 if none yet
    for (int c = 0; c < 256; c++) last[c] = -1;
    int left = 0, best = 0;
    for (int right = 0; s[right] != '\0'; right++) {
        unsigned char ch = (unsigned char)s[right];
        if (last[ch] >= left) {
            left = last[ch] + 1;  // jump just past the copy inside the window
        }
        last[ch] = right;
        if (right - left + 1 > best) best = right - left + 1;
    }
    return best;
}
