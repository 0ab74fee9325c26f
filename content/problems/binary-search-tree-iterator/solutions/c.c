typedef struct {
    struct TreeNode** stack; // the smallest value still to come is on top
    int size;
    int capacity;
} BSTIterator;

static void pushLeftEdge(BSTIterator* obj, struct TreeNode* node) {
    for (; node != NULL; node = node->left) {
        if (obj->size == obj->capacity) {
            obj->capacity *= 2;
            obj->stack = realloc(obj->stack, sizeof(struct TreeNode*) * obj->capacity);
        }
        obj->stack[obj->size++] = node;
    }
}

BSTIterator* bSTIteratorCreate(struct TreeNode* root) {
    BSTIterator* obj = malloc(sizeof(BSTIterator));
    obj->capacity = 16;
    obj->size = 0;
    obj->stack = malloc(sizeof(struct TreeNode*) * obj->capacity);
    pushLeftEdge(obj, root);
    return obj;
}

int bSTIteratorNext(BSTIterator* obj) {
    struct TreeNode* node = obj->stack[--obj->size];
    // Everything left of node is done; its right subtree holds the next values.
    pushLeftEdge(obj, node->right);
    return node->val;
}

bool bSTIteratorHasNext(BSTIterator* obj) {
    return obj->size > 0;
}

void bSTIteratorFree(BSTIterator* obj) {
    free(obj->stack);
    free(obj);
}
