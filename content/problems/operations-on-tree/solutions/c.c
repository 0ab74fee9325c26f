// Keeps a lock owner for each node of a tree given by a parent array, with child lists laid out in
// flat arrays once at creation. Lock and unlock test and set the owner. Upgrade needs the node and
// every ancestor free; it then walks the subtree with the shared stack, clearing each locked
// descendant, and locks the node only if some descendant was locked.
typedef struct {
    int n;
    int* parent;
    int* owner;      // 0 means free; users start at 1
    int* childStart; // children of v are childList[childStart[v] .. childStart[v + 1])
    int* childList;
    int* stack;
} LockingTree;

LockingTree* lockingTreeCreate(int* parent, int parentSize) {
    LockingTree* obj = malloc(sizeof(LockingTree));
    int n = parentSize;
    obj->n = n;
    obj->parent = malloc(n * sizeof(int));
    obj->owner = calloc(n, sizeof(int));
    obj->childStart = calloc(n + 1, sizeof(int));
    obj->childList = malloc(n * sizeof(int));
    // The stack is reused by each upgrade; each node enters it at most once per walk, so n slots
    // are enough.
    obj->stack = malloc(n * sizeof(int));
    for (int i = 0; i < n; i++) obj->parent[i] = parent[i];
    // Count the children of each node, then lay the lists out side by side.
    for (int i = 1; i < n; i++) obj->childStart[parent[i] + 1]++;
    // After the prefix sums, childStart[v] is where v's children begin in childList.
    for (int v = 0; v < n; v++) obj->childStart[v + 1] += obj->childStart[v];
    int* next = malloc(n * sizeof(int));
    for (int v = 0; v < n; v++) next[v] = obj->childStart[v];
    // Loops start at 1, so node 0 appears in no child list.
    for (int i = 1; i < n; i++) obj->childList[next[parent[i]]++] = i;
    free(next);
    return obj;
}

bool lockingTreeLock(LockingTree* obj, int num, int user) {
    if (obj->owner[num] != 0) return false;
    obj->owner[num] = user;
    return true;
}

bool lockingTreeUnlock(LockingTree* obj, int num, int user) {
    // Users start at 1, so no user matches the 0 of a free node.
    if (obj->owner[num] != user) return false;
    obj->owner[num] = 0;
    return true;
}

bool lockingTreeUpgrade(LockingTree* obj, int num, int user) {
    if (obj->owner[num] != 0) return false;
    // Climbs parents until the -1 above the top node.
    for (int up = obj->parent[num]; up != -1; up = obj->parent[up]) {
        if (obj->owner[up] != 0) return false;
    }
    // Unlocking on the way is safe: if nothing was locked, nothing changed.
    bool found = false;
    int top = 0;
    obj->stack[top++] = num;
    while (top > 0) {
        int node = obj->stack[--top];
        for (int k = obj->childStart[node]; k < obj->childStart[node + 1]; k++) {
            int child = obj->childList[k];
            if (obj->owner[child] != 0) {
                obj->owner[child] = 0;
                found = true;
            }
            obj->stack[top++] = child;
        }
    }
    if (found) obj->owner[num] = user;
    return found;
}

void lockingTreeFree(LockingTree* obj) {
    free(obj->parent);
    free(obj->owner);
    free(obj->childStart);
    free(obj->childList);
    free(obj->stack);
    free(obj);
}
