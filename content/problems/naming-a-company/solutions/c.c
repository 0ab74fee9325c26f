#define SLOTS (1 << 17) // a power of two above twice the 5 * 10^4 endings

// An ending of at most 9 lowercase letters, written in base 27 (digits 1 to 26), fits in 64 bits,
// and different endings get different codes; 0 marks an empty slot, so the empty ending is coded 27^9.
static uint64_t endingCode(const char* ending) {
    uint64_t code = 0;
    for (const char* p = ending; *p; p++) code = code * 27 + (uint64_t)(*p - 'a' + 1);
    return code ? code : 7625597484987ULL;
}

// Open addressing: the slot holding this code, or the empty slot where it belongs.
static int slotOf(const uint64_t* codes, uint64_t code) {
    int slot = (int)((code * 11400714819323198485ULL) >> 47); // multiplicative hash onto 17 bits
    while (codes[slot] != 0 && codes[slot] != code) slot = (slot + 1) & (SLOTS - 1);
    return slot;
}

long long distinctNames(char** ideas, int ideasSize) {
    uint64_t* codes = calloc(SLOTS, sizeof(uint64_t));
    int* mask = calloc(SLOTS, sizeof(int)); // bit c set when letter c precedes this ending
    for (int i = 0; i < ideasSize; i++) {
        uint64_t code = endingCode(ideas[i] + 1);
        int slot = slotOf(codes, code);
        codes[slot] = code;
        mask[slot] |= 1 << (ideas[i][0] - 'a');
    }
    // freeCount[a][b]: ideas starting with a whose ending does not already follow b.
    long long freeCount[26][26] = {{0}};
    for (int i = 0; i < ideasSize; i++) {
        int a = ideas[i][0] - 'a';
        int m = mask[slotOf(codes, endingCode(ideas[i] + 1))];
        for (int b = 0; b < 26; b++) {
            if (!(m >> b & 1)) freeCount[a][b]++;
        }
    }
    long long total = 0; // can pass 2^31 for large inputs
    for (int a = 0; a < 26; a++) {
        for (int b = 0; b < 26; b++) {
            if (a != b) total += freeCount[a][b] * freeCount[b][a];
        }
    }
    free(codes);
    free(mask);
    return total;
}
