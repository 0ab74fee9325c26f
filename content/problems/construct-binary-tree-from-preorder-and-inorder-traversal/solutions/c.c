// Rebuilds the tree in one preorder pass, keeping a stack of nodes whose right child is still
// open. While the stack top differs from inorder[i], the next value becomes its left child. Once
// they match, nodes are popped as i advances, and the last one popped takes the new node as its
// right child.
struct TreeNode* buildTree(int* preorder, int preorderSize, int* inorder, int inorderSize) {
    (void)inorderSize; // equal to preorderSize
    struct TreeNode** stack = malloc(preorderSize * sizeof(struct TreeNode*));
    int top = 0, i = 0; // i: next inorder value whose left side is not yet known to be complete
    struct TreeNode* root = NULL;
    for (int k = 0; k < preorderSize; k++) {
        struct TreeNode* node = malloc(sizeof(struct TreeNode));
        node->val = preorder[k];
        node->left = node->right = NULL;
        if (k == 0) {
            root = node;
        } else if (stack[top - 1]->val != inorder[i]) {
            stack[top - 1]->left = node;
        } else {
            struct TreeNode* parent = NULL;
            while (top > 0 && stack[top - 1]->val == inorder[i]) {
                parent = stack[--top];
                i++;
            }
            parent->right = node;
        }
        stack[top++] = node;
    }
    free(stack);
    return root;
}
