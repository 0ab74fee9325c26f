static bool isVowel(char ch) {
    return ch == 'a' || ch == 'e' || ch == 'i' || ch == 'o' || ch == 'u';
}

int maxVowels(char* s, int k) {
    int count = 0, best = 0;  // count: vowels in the piece ending at index i
    for (int i = 0; s[i] != '\0'; i++) {
        if (isVowel(s[i])) count++;
        if (i >= k && isVowel(s[i - k])) count--;  // that vowel just left the piece
        if (count > best) best = count;
        if (best == k) break;  // a piece of only vowels cannot be beaten
    }
    return best;
}
