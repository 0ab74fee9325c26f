// Implements a least-frequently-used cache. byKey maps a key straight to its node, and each node
// sits in the bucket list for its use count, oldest use first. Get and put both move a node one
// bucket up through touch, which unlinks it, bumps minCount if it emptied the lowest bucket, and
// appends it. When full, put evicts the oldest node of bucket minCount and reuses its memory for
// the new key; a new key always resets minCount to 1.
#define LFU_MAX_KEY 100000

typedef struct LfuNode {
    int key;
    int value;
    int count;
    struct LfuNode* prev;
    struct LfuNode* next;
} LfuNode;

typedef struct {
    LfuNode* oldest; // the keys of one use count, least recently used first
    LfuNode* newest;
} LfuBucket;

typedef struct {
    int capacity;
    int size;
    int minCount;
    LfuNode** byKey;    // keys are at most 10^5, so they index an array directly
    LfuBucket* buckets; // buckets[c] holds the keys used c times
    int bucketSlots;
} LFUCache;

LFUCache* lFUCacheCreate(int capacity) {
    LFUCache* obj = malloc(sizeof(LFUCache));
    obj->capacity = capacity;
    obj->size = 0;
    obj->minCount = 0;
    obj->byKey = calloc(LFU_MAX_KEY + 1, sizeof(LfuNode*));
    obj->bucketSlots = 16;
    // Bucket 0 is never used, since counts start at 1; appendNode doubles the slots as counts
    // rise.
    obj->buckets = calloc(obj->bucketSlots, sizeof(LfuBucket));
    return obj;
}

static void unlinkNode(LFUCache* obj, LfuNode* node) {
    LfuBucket* bucket = &obj->buckets[node->count];
    if (node->prev != NULL) node->prev->next = node->next;
    else bucket->oldest = node->next;
    if (node->next != NULL) node->next->prev = node->prev;
    else bucket->newest = node->prev;
}

static void appendNode(LFUCache* obj, LfuNode* node) {
    if (node->count >= obj->bucketSlots) {
        int old = obj->bucketSlots;
        obj->bucketSlots *= 2;
        obj->buckets = realloc(obj->buckets, sizeof(LfuBucket) * obj->bucketSlots);
        // New buckets must start empty, because appendNode and unlinkNode read their ends.
        memset(obj->buckets + old, 0, sizeof(LfuBucket) * (obj->bucketSlots - old));
    }
    LfuBucket* bucket = &obj->buckets[node->count];
    node->prev = bucket->newest;
    node->next = NULL;
    if (bucket->newest != NULL) bucket->newest->next = node;
    else bucket->oldest = node;
    bucket->newest = node;
}

static void touch(LFUCache* obj, LfuNode* node) {
    unlinkNode(obj, node);
    if (obj->minCount == node->count && obj->buckets[node->count].oldest == NULL) {
        obj->minCount++; // the key just moved there
    }
    node->count++;
    appendNode(obj, node);
}

int lFUCacheGet(LFUCache* obj, int key) {
    LfuNode* node = obj->byKey[key];
    if (node == NULL) return -1;
    touch(obj, node);
    return node->value;
}

void lFUCachePut(LFUCache* obj, int key, int value) {
    LfuNode* node = obj->byKey[key];
    if (node != NULL) {
        node->value = value;
        touch(obj, node);
        return;
    }
    if (obj->size == obj->capacity) {
        // The oldest of the least used leaves, and its node is reused.
        node = obj->buckets[obj->minCount].oldest;
        unlinkNode(obj, node);
        obj->byKey[node->key] = NULL;
    } else {
        node = malloc(sizeof(LfuNode));
        obj->size++;
    }
    node->key = key;
    node->value = value;
    node->count = 1;
    obj->byKey[key] = node;
    appendNode(obj, node);
    // A new key has count 1, which no other key can undercut.
    obj->minCount = 1;
}

void lFUCacheFree(LFUCache* obj) {
    // free(NULL) does nothing, so walking every slot frees each live node once.
    for (int key = 0; key <= LFU_MAX_KEY; key++) free(obj->byKey[key]);
    free(obj->byKey);
    free(obj->buckets);
    free(obj);
}
