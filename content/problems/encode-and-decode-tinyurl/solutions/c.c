#define PREFIX "http://tiny.example/"

static const char DIGITS[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

typedef struct {
    char** urls; // the k-th distinct address sits at urls[k]
    int count;
    int capacity;
    int* slots;    // open addressing: 1 + an index into urls, or 0 for an empty slot
    int slotCount; // a power of two, kept above twice count so probe runs stay short
} Codec;

static uint64_t hashOf(const char* s) {
    uint64_t h = 14695981039346656037ull; // FNV-1a
    for (; *s; s++) {
        h ^= (unsigned char) *s;
        h *= 1099511628211ull;
    }
    return h;
}

// The slot that holds address s, or the empty slot where s belongs.
static int findSlot(const Codec* obj, const char* s) {
    int mask = obj->slotCount - 1;
    int i = (int) (hashOf(s) & (uint64_t) mask);
    while (obj->slots[i] && strcmp(obj->urls[obj->slots[i] - 1], s) != 0) i = (i + 1) & mask;
    return i;
}

static void growSlots(Codec* obj) {
    int* old = obj->slots;
    int oldCount = obj->slotCount;
    obj->slotCount *= 2;
    obj->slots = calloc(obj->slotCount, sizeof(int));
    for (int i = 0; i < oldCount; i++) {
        if (old[i]) obj->slots[findSlot(obj, obj->urls[old[i] - 1])] = old[i];
    }
    free(old);
}

Codec* codecCreate(void) {
    Codec* obj = malloc(sizeof(Codec));
    obj->count = 0;
    obj->capacity = 8;
    obj->urls = malloc(obj->capacity * sizeof(char*));
    obj->slotCount = 16;
    obj->slots = calloc(obj->slotCount, sizeof(int));
    return obj;
}

// Returns a new string; the caller frees it.
char* codecEncode(Codec* obj, char* longUrl) {
    int slot = findSlot(obj, longUrl);
    int n;
    if (obj->slots[slot]) {
        n = obj->slots[slot] - 1; // seen before: keep its code
    } else {
        if (obj->count == obj->capacity) {
            obj->capacity *= 2;
            obj->urls = realloc(obj->urls, obj->capacity * sizeof(char*));
        }
        n = obj->count++;
        obj->urls[n] = strdup(longUrl);
        obj->slots[slot] = n + 1;
        if (2 * obj->count > obj->slotCount) growSlots(obj);
    }
    // Base 62, filled from the back so the most significant digit comes first; 6 digits cover any int.
    char code[8];
    int start = sizeof code;
    do {
        code[--start] = DIGITS[n % 62];
        n /= 62;
    } while (n > 0);
    int codeLength = (int) sizeof code - start;
    size_t prefixLength = strlen(PREFIX);
    char* shortUrl = malloc(prefixLength + codeLength + 1);
    memcpy(shortUrl, PREFIX, prefixLength);
    memcpy(shortUrl + prefixLength, code + start, codeLength);
    shortUrl[prefixLength + codeLength] = '\0';
    return shortUrl;
}

// Returns a copy of the stored address; the caller frees it.
char* codecDecode(Codec* obj, char* shortUrl) {
    int n = 0;
    for (const char* c = shortUrl + strlen(PREFIX); *c; c++) n = n * 62 + (int) (strchr(DIGITS, *c) - DIGITS);
    return strdup(obj->urls[n]);
}

void codecFree(Codec* obj) {
    for (int i = 0; i < obj->count; i++) free(obj->urls[i]);
    free(obj->urls);
    free(obj->slots);
    free(obj);
}
