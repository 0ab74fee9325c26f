#include <limits.h>

int maxNumberOfBalloons(char* text) {
    int have[26] = {0}, need[26] = {0};
    for (const char* p = text; *p; p++) have[*p - 'a']++;
    for (const char* p = "balloon"; *p; p++) need[*p - 'a']++;

    // The scarcest letter, measured in whole copies of the word, decides.
    int copies = INT_MAX;
    for (int c = 0; c < 26; c++) {
        if (need[c] > 0 && have[c] / need[c] < copies) copies = have[c] / need[c];
    }
    return copies;
}
