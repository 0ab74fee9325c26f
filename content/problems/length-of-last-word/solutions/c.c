int lengthOfLastWord(char* s) {
    int i = (int)strlen(s) - 1;
    while (s[i] == ' ') i--;  // s has a word, so this stops inside the string
    int length = 0;
    while (i >= 0 && s[i] != ' ') {
        length++;
        i--;
    }
    return length;
}
