// A key-value store that keeps every value ever set for a key, each with its timestamp, and
// answers "the value at or before time t". Keys are hashed into 65536 chained buckets, and each
// key's History holds parallel arrays of times and copied values. timeMapSet appends to those
// arrays, and timeMapGet binary-searches the times, which assumes each key's timestamps were set
// in nondecreasing order. Strings returned by timeMapGet stay owned by the map until timeMapFree.
#define BUCKETS 65536

// One key's history: timestamps and values in recording order, so sorted by time.
typedef struct History {
    char* key;
    int* times;
    char** values;
    int size;
    int capacity;
    struct History* next; // the next key in the same bucket
} History;

typedef struct {
    History* buckets[BUCKETS];
} TimeMap;

static unsigned bucketOf(const char* key) {
    unsigned h = 2166136261u; // FNV-1a
    for (; *key; key++) h = (h ^ (unsigned char)*key) * 16777619u;
    // The modulo maps the 32-bit hash onto the bucket array.
    return h % BUCKETS;
}

static History* findHistory(TimeMap* obj, const char* key) {
    for (History* h = obj->buckets[bucketOf(key)]; h; h = h->next) {
        // Different keys can share a bucket, so the chain is walked and compared by content.
        if (strcmp(h->key, key) == 0) return h;
    }
    return NULL;
}

static char* copyOf(const char* s) {
    char* copy = malloc(strlen(s) + 1);
    strcpy(copy, s);
    return copy;
}

TimeMap* timeMapCreate() {
    return calloc(1, sizeof(TimeMap));
}

void timeMapSet(TimeMap* obj, char* key, char* value, int timestamp) {
    History* h = findHistory(obj, key);
    if (!h) {
        // calloc leaves size, capacity and both array pointers at zero, so the first append's
        // realloc acts as a plain allocation.
        h = calloc(1, sizeof(History));
        h->key = copyOf(key);
        unsigned b = bucketOf(key);
        // The new history is pushed at the head of its bucket's chain.
        h->next = obj->buckets[b];
        obj->buckets[b] = h;
    }
    if (h->size == h->capacity) {
        // Capacity grows 0, 4, 8, 16, …, keeping appends amortised constant time.
        h->capacity = h->capacity ? h->capacity * 2 : 4;
        h->times = realloc(h->times, sizeof(int) * h->capacity);
        h->values = realloc(h->values, sizeof(char*) * h->capacity);
    }
    h->times[h->size] = timestamp;
    // The value is copied, so the caller's buffer may change afterwards; timeMapFree releases the
    // copy.
    h->values[h->size] = copyOf(value);
    h->size++;
}

char* timeMapGet(TimeMap* obj, char* key, int timestamp) {
    History* h = findHistory(obj, key);
    // An unknown key yields a string literal, which the caller must not free.
    if (!h) return "";
    // Entries before lo are at most timestamp; entries from hi on are later.
    int lo = 0, hi = h->size;
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        // Example with times {1,4,7} and timestamp 5: mid=1 (4<=5) gives lo=2, then mid=2 (7>5)
        // gives hi=2, so values[1] is returned.
        if (h->times[mid] <= timestamp) lo = mid + 1;
        else hi = mid;
    }
    // When lo is 0, every recorded time is later than the query.
    return lo > 0 ? h->values[lo - 1] : "";
}

void timeMapFree(TimeMap* obj) {
    for (int b = 0; b < BUCKETS; b++) {
        History* h = obj->buckets[b];
        while (h) {
            History* next = h->next;
            for (int i = 0; i < h->size; i++) free(h->values[i]);
            free(h->values);
            free(h->times);
            free(h->key);
            free(h);
            h = next;
        }
    }
    free(obj);
}
