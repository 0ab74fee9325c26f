// Open addressing with room for every distinct value of the at most 2 * 10^4 calls.
#define FREQ_SLOTS 65536

typedef struct {
    int* keys;      // the values seen, by slot
    int* counts;    // their number of occurrences still in
    bool* used;
    // Every occurrence pushed is a node; nodes on the same level are linked from newest to oldest.
    int* nodeVal;
    int* nodeBelow; // the next older node on the same level, or -1
    int nodes;
    int* levelTop;  // levelTop[f]: the newest node on level f, or -1 (index 0 unused)
    int capacity;   // room for nodes, and for levels 1 .. capacity - 1
    int topLevel;   // the highest level that is not empty
} FreqStack;

static int freqSlot(FreqStack* obj, int val) {
    unsigned int slot = ((unsigned int)val * 2654435761u >> 16) & (FREQ_SLOTS - 1);
    while (obj->used[slot] && obj->keys[slot] != val) slot = (slot + 1) & (FREQ_SLOTS - 1);
    if (!obj->used[slot]) {
        obj->used[slot] = true;
        obj->keys[slot] = val;
        obj->counts[slot] = 0;
    }
    return slot;
}

FreqStack* freqStackCreate() {
    FreqStack* obj = malloc(sizeof(FreqStack));
    obj->keys = malloc(sizeof(int) * FREQ_SLOTS);
    obj->counts = malloc(sizeof(int) * FREQ_SLOTS);
    obj->used = calloc(FREQ_SLOTS, sizeof(bool));
    obj->capacity = 16;
    obj->nodeVal = malloc(sizeof(int) * obj->capacity);
    obj->nodeBelow = malloc(sizeof(int) * obj->capacity);
    obj->levelTop = malloc(sizeof(int) * obj->capacity);
    obj->nodes = 0;
    obj->topLevel = 0;
    return obj;
}

void freqStackPush(FreqStack* obj, int val) {
    if (obj->nodes + 1 >= obj->capacity) {
        obj->capacity *= 2;
        obj->nodeVal = realloc(obj->nodeVal, sizeof(int) * obj->capacity);
        obj->nodeBelow = realloc(obj->nodeBelow, sizeof(int) * obj->capacity);
        obj->levelTop = realloc(obj->levelTop, sizeof(int) * obj->capacity);
    }
    int level = ++obj->counts[freqSlot(obj, val)];
    if (level > obj->topLevel) {
        obj->topLevel = level;
        obj->levelTop[level] = -1;
    }
    int node = obj->nodes++;
    obj->nodeVal[node] = val;
    obj->nodeBelow[node] = obj->levelTop[level];
    obj->levelTop[level] = node;
}

int freqStackPop(FreqStack* obj) {
    int node = obj->levelTop[obj->topLevel];
    int val = obj->nodeVal[node];
    obj->levelTop[obj->topLevel] = obj->nodeBelow[node];
    // The level below holds every value of this one, so it is not empty.
    if (obj->levelTop[obj->topLevel] == -1) obj->topLevel--;
    obj->counts[freqSlot(obj, val)]--;
    return val;
}

void freqStackFree(FreqStack* obj) {
    free(obj->keys);
    free(obj->counts);
    free(obj->used);
    free(obj->nodeVal);
    free(obj->nodeBelow);
    free(obj->levelTop);
    free(obj);
}
