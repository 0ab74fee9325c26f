// The normal form of one address: the local name up to its first '+', without dots,
// then the '@' and the domain exactly as written. The caller frees the result.
static char* normalForm(const char* email) {
    char* key = malloc(strlen(email) + 1);
    size_t length = 0;
    const char* c = email;
    for (; *c != '+' && *c != '@'; c++) {
        if (*c != '.') key[length++] = *c;
    }
    strcpy(key + length, strchr(c, '@'));
    return key;
}

// FNV-1a over the characters of a string.
static unsigned int hashString(const char* s) {
    unsigned int h = 2166136261u;
    for (; *s != '\0'; s++) {
        h ^= (unsigned char)*s;
        h *= 16777619u;
    }
    return h;
}

int numUniqueEmails(char** emails, int emailsSize) {
    // A set of normal forms: open addressing in a power-of-two table at least twice the input size.
    unsigned int capacity = 1;
    while (capacity < 2u * (unsigned int)emailsSize) capacity <<= 1;
    unsigned int mask = capacity - 1;
    char** slots = calloc(capacity, sizeof(char*));

    int distinct = 0;
    for (int i = 0; i < emailsSize; i++) {
        char* key = normalForm(emails[i]);
        unsigned int slot = hashString(key) & mask;
        while (slots[slot] != NULL && strcmp(slots[slot], key) != 0) slot = (slot + 1) & mask;
        if (slots[slot] == NULL) {
            slots[slot] = key;  // a new inbox; the table now owns the key
            distinct++;
        } else {
            free(key);  // this inbox was already counted
        }
    }

    for (unsigned int s = 0; s < capacity; s++) free(slots[s]);
    free(slots);
    return distinct;
}
