char* tree2str(struct TreeNode* root) {
    // At most 10^4 nodes, each writing at most "(-1000" plus "()" and ")": 9 characters.
    enum { MAX_NODES = 10000 };
    char* text = malloc(MAX_NODES * 9 + 1);
    int length = 0;
    // NULL marks a closing bracket; every node, the root too, is wrapped in a pair.
    struct TreeNode** stack = malloc(sizeof(struct TreeNode*) * (2 * MAX_NODES + 2));
    int top = 0;
    stack[top++] = NULL;
    stack[top++] = root;
    while (top > 0) {
        struct TreeNode* node = stack[--top];
        if (node == NULL) {
            text[length++] = ')';
            continue;
        }
        length += sprintf(text + length, "(%d", node->val);
        if (node->left == NULL && node->right != NULL) {
            length += sprintf(text + length, "()"); // keeps the right child from reading as a left one
        }
        if (node->right != NULL) {
            stack[top++] = NULL;
            stack[top++] = node->right;
        }
        if (node->left != NULL) {
            stack[top++] = NULL;
            stack[top++] = node->left;
        }
    }
    free(stack);
    // Drop the root's own pair.
    memmove(text, text + 1, length - 2);
    text[length - 2] = '\0';
    return text;
}
