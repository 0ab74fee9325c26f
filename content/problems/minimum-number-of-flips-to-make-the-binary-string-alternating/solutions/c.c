int minFlips(char* s) {
    int n = strlen(s);
    int best = n;
    int wrong = 0;  // window characters of s + s that differ from the stripe "position i holds i % 2"
    for (int i = 0; i < 2 * n - 1; i++) {
        int bit = s[i % n] - '0';  // t[i] of t = s + s, without building t
        if (bit != i % 2) wrong++;
        if (i >= n && bit != (i - n) % 2) wrong--;  // t[i - n] is the same character, leaving from i - n
        if (i >= n - 1) {
            int flips = wrong < n - wrong ? wrong : n - wrong;
            if (flips < best) best = flips;
        }
    }
    return best;
}
