struct Node {
    int val;
    int numNeighbors;
    struct Node** neighbors;
};

/* Values are unique and at most 100, so a table indexed by value serves as the original -> copy map. */
#define MAX_VAL 100

static struct Node* cloneNode(struct Node* original, struct Node** copies) {
    if (copies[original->val] != NULL) return copies[original->val];
    struct Node* copy = malloc(sizeof(struct Node));
    copy->val = original->val;
    copy->numNeighbors = original->numNeighbors;
    copy->neighbors = original->numNeighbors > 0 ? malloc(original->numNeighbors * sizeof(struct Node*)) : NULL;
    /* Registered before the neighbours, so a cycle leading back here finds it. */
    copies[original->val] = copy;
    for (int i = 0; i < original->numNeighbors; i++) {
        copy->neighbors[i] = cloneNode(original->neighbors[i], copies);
    }
    return copy;
}

struct Node* cloneGraph(struct Node* s) {
    if (s == NULL) return NULL;
    struct Node* copies[MAX_VAL + 1] = {NULL};
    /* Depth is at most the number of nodes, 100 at most. */
    return cloneNode(s, copies);
}
