#define BUCKETS (1 << 18) // more buckets than the 2 * 10^5 elements the set can ever hold

// One entry of the hash map: an element and its position in the values array.
typedef struct Entry {
    int val;
    int at;
    struct Entry* next;
} Entry;

typedef struct {
    int* values; // the elements, packed, for a uniform random pick
    int size;
    int capacity;
    Entry* buckets[BUCKETS];
} RandomizedSet;

static unsigned int bucketOf(int val) {
    // Multiplicative hashing spreads nearby and negative values over the table.
    return ((unsigned int)val * 2654435769u) >> 14;
}

static Entry* findEntry(RandomizedSet* obj, int val) {
    for (Entry* e = obj->buckets[bucketOf(val)]; e; e = e->next) {
        if (e->val == val) return e;
    }
    return NULL;
}

// rand() is only guaranteed to reach 32767, so two calls make a number wide enough for any size.
static int randomBelow(int n) {
    unsigned long wide = (unsigned long)rand() * ((unsigned long)RAND_MAX + 1) + (unsigned long)rand();
    return (int)(wide % (unsigned long)n);
}

RandomizedSet* randomizedSetCreate(void) {
    RandomizedSet* obj = calloc(1, sizeof(RandomizedSet));
    obj->capacity = 16;
    obj->values = malloc(obj->capacity * sizeof(int));
    return obj;
}

bool randomizedSetInsert(RandomizedSet* obj, int val) {
    if (findEntry(obj, val)) return false;
    if (obj->size == obj->capacity) {
        obj->capacity *= 2;
        obj->values = realloc(obj->values, obj->capacity * sizeof(int));
    }
    Entry* e = malloc(sizeof(Entry));
    e->val = val;
    e->at = obj->size;
    e->next = obj->buckets[bucketOf(val)];
    obj->buckets[bucketOf(val)] = e;
    obj->values[obj->size++] = val;
    return true;
}

bool randomizedSetRemove(RandomizedSet* obj, int val) {
    // Walk the links themselves, so unlinking the first entry of a bucket needs no special case.
    Entry** link = &obj->buckets[bucketOf(val)];
    while (*link && (*link)->val != val) link = &(*link)->next;
    if (!*link) return false;
    Entry* gone = *link;
    *link = gone->next;

    // Fill the hole with the last element, so nothing has to shift.
    int last = obj->values[--obj->size];
    if (last != val) {
        obj->values[gone->at] = last;
        findEntry(obj, last)->at = gone->at;
    }
    free(gone);
    return true;
}

int randomizedSetGetRandom(RandomizedSet* obj) {
    return obj->values[randomBelow(obj->size)];
}

void randomizedSetFree(RandomizedSet* obj) {
    for (int b = 0; b < BUCKETS; b++) {
        Entry* e = obj->buckets[b];
        while (e) {
            Entry* next = e->next;
            free(e);
            e = next;
        }
    }
    free(obj->values);
    free(obj);
}
