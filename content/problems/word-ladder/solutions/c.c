// Bidirectional breadth-first search. Every word gets an index (beginWord too, if the dictionary lacks it),
// and an open-addressing table finds the index of a candidate string.
static unsigned long long hashWord(const char* s) {
    unsigned long long h = 1469598103934665603ULL;
    // 64-bit FNV-1a: each byte is xored in, then multiplied by the prime.
    for (; *s; s++) h = (h ^ (unsigned char)*s) * 1099511628211ULL;
    return h;
}

static int findWord(char** words, const int* table, int tableSize, const char* s) {
    // tableSize is a power of two, so masking acts as a modulo.
    unsigned long long slot = hashWord(s) & (tableSize - 1);
    // The table is at least four times the word count, so an empty slot always ends the probe.
    while (table[slot] != -1) {
        if (strcmp(words[table[slot]], s) == 0) return table[slot];
        slot = (slot + 1) & (tableSize - 1);
    }
    return -1;
}

int ladderLength(char* beginWord, char* endWord, char** wordList, int wordListSize) {
    int m = strlen(beginWord);
    char** words = malloc((wordListSize + 1) * sizeof(char*));
    int count = 0, tableSize = 1;
    while (tableSize < 4 * (wordListSize + 1)) tableSize <<= 1;
    int* table = malloc(tableSize * sizeof(int));
    for (int i = 0; i < tableSize; i++) table[i] = -1;
    for (int i = 0; i <= wordListSize; i++) {
        char* w = i < wordListSize ? wordList[i] : beginWord;
        // Duplicate list entries, and a beginWord already in the list, are skipped so each string
        // gets exactly one index.
        if (findWord(words, table, tableSize, w) != -1) continue;
        unsigned long long slot = hashWord(w) & (tableSize - 1);
        while (table[slot] != -1) slot = (slot + 1) & (tableSize - 1);
        // Only pointers to the caller's strings are stored, so just the array is freed at the end.
        words[count] = w;
        table[slot] = count++;
    }
    int begin = findWord(words, table, tableSize, beginWord);
    int end = findWord(words, table, tableSize, endWord); // endWord != beginWord, so found only in wordList

    int answer = 0;
    // If endWord is absent, no ladder exists and 0 is returned.
    if (end != -1) {
        bool* used = calloc(count, sizeof(bool));
        int* inBack = calloc(count, sizeof(int)); // round number while the word is in the back frontier
        int* front = malloc(count * sizeof(int));
        int* back = malloc(count * sizeof(int));
        int* following = malloc(count * sizeof(int));
        int frontSize = 1, backSize = 1, length = 1, round = 0;
        char* candidate = malloc(m + 1);
        // Marking both endpoints as used stops either side from adding them to a new frontier.
        used[begin] = used[end] = true;
        front[0] = begin;
        back[0] = end;
        while (frontSize > 0 && backSize > 0 && answer == 0) {
            // used is shared by both searches, so the sides can swap freely; expanding the smaller
            // one generates fewer candidates.
            if (frontSize > backSize) { // grow the smaller side
                int* t = front;
                front = back;
                back = t;
                int s = frontSize;
                frontSize = backSize;
                backSize = s;
            }
            // length counts words on the path; e.g. begin "hot", end "dot": round 1 makes length
            // 2, and changing h to d hits the back frontier, giving 2.
            length++;
            round++;
            // Tagging with the round number avoids clearing inBack between rounds.
            for (int i = 0; i < backSize; i++) inBack[back[i]] = round;
            int followingSize = 0;
            for (int f = 0; f < frontSize && answer == 0; f++) {
                memcpy(candidate, words[front[f]], m + 1);
                for (int i = 0; i < m && answer == 0; i++) {
                    char original = candidate[i];
                    for (char c = 'a'; c <= 'z'; c++) {
                        if (c == original) continue;
                        candidate[i] = c;
                        int id = findWord(words, table, tableSize, candidate);
                        if (id == -1) continue;
                        // Checked before used, because words in the back frontier are already
                        // marked used.
                        if (inBack[id] == round) { // the two halves join here
                            answer = length;
                            // The break leaves only the letter loop; the answer checks in the
                            // outer loops end the rest.
                            break;
                        }
                        if (!used[id]) {
                            used[id] = true;
                            following[followingSize++] = id;
                        }
                    }
                    candidate[i] = original;
                }
            }
            // The old front buffer becomes scratch space for the next round's list. Each word
            // enters a frontier at most once, so count slots suffice.
            int* t = front;
            front = following;
            following = t;
            frontSize = followingSize;
        }
        free(used);
        free(inBack);
        free(front);
        free(back);
        free(following);
        free(candidate);
    }
    free(words);
    free(table);
    return answer;
}
