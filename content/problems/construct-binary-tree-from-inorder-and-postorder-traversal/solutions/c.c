static struct TreeNode* newNode(int val) {
    struct TreeNode* node = malloc(sizeof(struct TreeNode));
    node->val = val;
    node->left = NULL;
    node->right = NULL;
    return node;
}

struct TreeNode* buildTree(int* inorder, int inorderSize, int* postorder, int postorderSize) {
    int n = postorderSize;
    // Nodes whose left side may still receive a child; at most n of them.
    struct TreeNode** stack = malloc(sizeof(struct TreeNode*) * n);
    int top = 0;
    struct TreeNode* root = newNode(postorder[n - 1]);
    stack[top++] = root;
    int i = inorderSize - 1;
    for (int k = n - 2; k >= 0; k--) {
        struct TreeNode* node = newNode(postorder[k]);
        if (stack[top - 1]->val != inorder[i]) {
            stack[top - 1]->right = node;
        } else {
            // The top's right subtree is complete; climb to the node whose left side is next.
            struct TreeNode* parent = NULL;
            while (top > 0 && stack[top - 1]->val == inorder[i]) {
                parent = stack[--top];
                i--;
            }
            parent->left = node;
        }
        stack[top++] = node;
    }
    free(stack);
    return root;
}
