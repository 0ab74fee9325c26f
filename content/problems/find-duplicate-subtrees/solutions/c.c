// One slot of the open-addressing table from a shape (value, left kind, right kind) to its kind number.
typedef struct {
    int val, left, right;
    int kind; // 0 marks an empty slot
} ShapeSlot;

struct TreeNode** findDuplicateSubtrees(struct TreeNode* root, int* returnSize) {
    // Breadth-first order: every parent comes before its children.
    int capacity = 16, n = 0;
    struct TreeNode** order = malloc(capacity * sizeof(struct TreeNode*));
    if (root != NULL) order[n++] = root;
    for (int head = 0; head < n; head++) {
        struct TreeNode* children[2] = {order[head]->left, order[head]->right};
        for (int c = 0; c < 2; c++) {
            if (children[c] == NULL) continue;
            if (n == capacity) {
                capacity *= 2;
                order = realloc(order, capacity * sizeof(struct TreeNode*));
            }
            order[n++] = children[c];
        }
    }

    // Children were appended in order, so walking the list again tells each node where its children sit.
    int* leftAt = malloc((n + 1) * sizeof(int));
    int* rightAt = malloc((n + 1) * sizeof(int));
    int next = 1;
    for (int i = 0; i < n; i++) {
        leftAt[i] = order[i]->left != NULL ? next++ : -1;
        rightAt[i] = order[i]->right != NULL ? next++ : -1;
    }

    int tableSize = 1;
    while (tableSize < 2 * n) tableSize <<= 1;
    ShapeSlot* table = calloc(tableSize, sizeof(ShapeSlot));
    int* kindAt = malloc((n + 1) * sizeof(int));
    int* copies = calloc(n + 1, sizeof(int));
    struct TreeNode** found = malloc((n + 1) * sizeof(struct TreeNode*));
    int shapes = 0, foundCount = 0;

    // Backwards, both children already have their kind when the parent is read.
    for (int i = n - 1; i >= 0; i--) {
        int val = order[i]->val;
        int left = leftAt[i] < 0 ? 0 : kindAt[leftAt[i]];
        int right = rightAt[i] < 0 ? 0 : kindAt[rightAt[i]];
        unsigned hash = ((unsigned)val * 2654435761u) ^ ((unsigned)left * 40503u) ^ ((unsigned)right * 2246822519u);
        int slot = (int)(hash & (unsigned)(tableSize - 1));
        while (table[slot].kind != 0 &&
               (table[slot].val != val || table[slot].left != left || table[slot].right != right)) {
            slot = (slot + 1) & (tableSize - 1);
        }
        if (table[slot].kind == 0) {
            table[slot] = (ShapeSlot){val, left, right, ++shapes};
        }
        int kind = table[slot].kind;
        kindAt[i] = kind;
        if (++copies[kind] == 2) found[foundCount++] = order[i];
    }

    free(order);
    free(leftAt);
    free(rightAt);
    free(table);
    free(kindAt);
    free(copies);
    *returnSize = foundCount;
    return found;
}
