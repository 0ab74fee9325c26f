// Pushes each left spine, pops a node to visit it, then moves to its right child, so a search
// tree's nodes come out in ascending order. The stack doubles when full. With fewer than k nodes,
// k never reaches 0 and 0 is returned.
int kthSmallest(struct TreeNode* root, int k) {
    // Inorder walk with an explicit stack; it stops at the k-th visited node.
    int capacity = 64, top = 0, answer = 0;
    struct TreeNode** stack = malloc(capacity * sizeof(struct TreeNode*));
    struct TreeNode* node = root;
    while (node != NULL || top > 0) {
        while (node != NULL) {
            if (top == capacity) {
                capacity *= 2;
                stack = realloc(stack, capacity * sizeof(struct TreeNode*));
            }
            stack[top++] = node;
            node = node->left;
        }
        node = stack[--top];
        if (--k == 0) {
            answer = node->val;
            break;
        }
        node = node->right;
    }
    free(stack);
    return answer;
}
