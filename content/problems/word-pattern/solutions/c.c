#include <stdbool.h>
#include <string.h>

bool wordPattern(char* pattern, char* s) {
    // For each letter, where its word starts in s and how long it is; -1 while the letter is unseen.
    int start[26], length[26];
    for (int c = 0; c < 26; c++) start[c] = -1;

    int pos = 0;
    for (const char* p = pattern; *p; p++) {
        if (s[pos] == '\0') return false; // fewer words than letters
        int end = pos;
        while (s[end] != ' ' && s[end] != '\0') end++;
        int len = end - pos;
        int c = *p - 'a';
        if (start[c] >= 0) {
            if (length[c] != len || strncmp(s + start[c], s + pos, len) != 0) return false;
        } else {
            // A new letter must not take a word that another letter already stands for.
            for (int d = 0; d < 26; d++) {
                if (start[d] >= 0 && length[d] == len && strncmp(s + start[d], s + pos, len) == 0) return false;
            }
            start[c] = pos;
            length[c] = len;
        }
        pos = s[end] == ' ' ? end + 1 : end;
    }
    return s[pos] == '\0'; // no words left over
}
