// Level order with "#" for a missing child, tokens separated by commas.

/** Encodes a tree to a single string. The caller frees it. */
char* serialize(struct TreeNode* root) {
    int capacity = 16, head = 0, tail = 0;
    struct TreeNode** queue = malloc(capacity * sizeof *queue);
    queue[tail++] = root;
    size_t size = 64, length = 0;
    char* out = malloc(size);
    while (head < tail) {
        struct TreeNode* node = queue[head++];
        // The longest token is "-1000": 5 characters, a comma and the terminator.
        if (length + 7 > size) {
            size *= 2;
            out = realloc(out, size);
        }
        if (node == NULL) {
            length += sprintf(out + length, "#,");
            continue;
        }
        length += sprintf(out + length, "%d,", node->val);
        if (tail + 2 > capacity) {
            capacity *= 2;
            queue = realloc(queue, capacity * sizeof *queue);
        }
        queue[tail++] = node->left;
        queue[tail++] = node->right;
    }
    out[length - 1] = '\0'; // drop the comma after the last token
    free(queue);
    return out;
}

// Reads the token at *p, moves *p past it and its comma, and returns a new node or NULL for "#".
static struct TreeNode* readNode(char** p) {
    struct TreeNode* node = NULL;
    if (**p == '#') {
        (*p)++;
    } else {
        node = malloc(sizeof *node);
        node->val = (int) strtol(*p, p, 10);
        node->left = node->right = NULL;
    }
    if (**p == ',') (*p)++;
    return node;
}

/** Decodes the string back to a tree. */
struct TreeNode* deserialize(char* data) {
    int tokens = 1;
    for (const char* c = data; *c; c++) {
        if (*c == ',') tokens++;
    }
    struct TreeNode** queue = malloc(tokens * sizeof *queue);
    int head = 0, tail = 0;
    char* p = data;
    struct TreeNode* root = readNode(&p);
    if (root) queue[tail++] = root;
    // Nodes come off the queue in the order their child tokens were written.
    while (head < tail) {
        struct TreeNode* node = queue[head++];
        node->left = readNode(&p);
        node->right = readNode(&p);
        if (node->left) queue[tail++] = node->left;
        if (node->right) queue[tail++] = node->right;
    }
    free(queue);
    return root;
}
