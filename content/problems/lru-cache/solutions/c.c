#define LRU_MAX_KEY 10000

typedef struct LRUEntry {
    int key; // kept so that eviction can clear the key's slot too
    int value;
    struct LRUEntry* prev;
    struct LRUEntry* next;
} LRUEntry;

typedef struct {
    int capacity;
    int size;
    // Keys are at most 10^4, so a direct table serves as the hash map.
    LRUEntry* slots[LRU_MAX_KEY + 1];
    // Sentinels: the most recently used entry follows head, the least recently used precedes tail.
    LRUEntry head;
    LRUEntry tail;
} LRUCache;

static void lruUnlink(LRUEntry* entry) {
    entry->prev->next = entry->next;
    entry->next->prev = entry->prev;
}

static void lruPushFront(LRUCache* obj, LRUEntry* entry) {
    entry->prev = &obj->head;
    entry->next = obj->head.next;
    obj->head.next->prev = entry;
    obj->head.next = entry;
}

LRUCache* lRUCacheCreate(int capacity) {
    LRUCache* obj = calloc(1, sizeof(LRUCache));
    obj->capacity = capacity;
    obj->head.next = &obj->tail;
    obj->tail.prev = &obj->head;
    return obj;
}

int lRUCacheGet(LRUCache* obj, int key) {
    LRUEntry* entry = obj->slots[key];
    if (entry == NULL) return -1;
    lruUnlink(entry);
    lruPushFront(obj, entry);
    return entry->value;
}

void lRUCachePut(LRUCache* obj, int key, int value) {
    LRUEntry* entry = obj->slots[key];
    if (entry != NULL) {
        entry->value = value;
        lruUnlink(entry);
    } else {
        if (obj->size == obj->capacity) {
            LRUEntry* oldest = obj->tail.prev;
            lruUnlink(oldest);
            obj->slots[oldest->key] = NULL;
            free(oldest);
            obj->size--;
        }
        entry = malloc(sizeof(LRUEntry));
        entry->key = key;
        entry->value = value;
        obj->slots[key] = entry;
        obj->size++;
    }
    lruPushFront(obj, entry);
}

void lRUCacheFree(LRUCache* obj) {
    LRUEntry* entry = obj->head.next;
    while (entry != &obj->tail) {
        LRUEntry* next = entry->next;
        free(entry);
        entry = next;
    }
    free(obj);
}
