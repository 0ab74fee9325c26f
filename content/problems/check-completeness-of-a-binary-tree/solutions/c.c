bool isCompleteTree(struct TreeNode* root) {
    // Each of at most 100 nodes adds two entries, the root is one more.
    int capacity = 2 * 100 + 1;
    struct TreeNode** queue = malloc(capacity * sizeof(struct TreeNode*));
    int head = 0, tail = 0;
    queue[tail++] = root;
    bool gap = false;
    bool complete = true;
    while (head < tail) {
        struct TreeNode* node = queue[head++];
        if (node == NULL) {
            gap = true;
        } else if (gap) {
            complete = false; // a node after an empty place
            break;
        } else {
            queue[tail++] = node->left;
            queue[tail++] = node->right;
        }
    }
    free(queue);
    return complete;
}
