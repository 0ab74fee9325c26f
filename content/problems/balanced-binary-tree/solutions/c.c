// Checks height balance without recursion. A level-order pass records each node with its parent's
// index and its side. A backward pass then hands each node's height to the matching slot of its
// parent, stopping at the first node whose subtree heights differ by more than one.
bool isBalanced(struct TreeNode* root) {
    if (root == NULL) return true;
    // The statement allows at most 5000 nodes.
    int capacity = 5000;
    struct TreeNode** nodes = malloc(capacity * sizeof(struct TreeNode*));
    int* parent = malloc(capacity * sizeof(int));
    bool* isLeft = malloc(capacity * sizeof(bool));
    // Zero-filled, so a missing child counts as height 0.
    int* leftHeight = calloc(capacity, sizeof(int));
    int* rightHeight = calloc(capacity, sizeof(int));

    // Level order puts every child after its parent.
    int count = 0;
    nodes[count] = root;
    parent[count] = -1;
    isLeft[count++] = false;
    for (int i = 0; i < count; i++) {
        if (nodes[i]->left != NULL) {
            nodes[count] = nodes[i]->left;
            parent[count] = i;
            isLeft[count++] = true;
        }
        if (nodes[i]->right != NULL) {
            nodes[count] = nodes[i]->right;
            parent[count] = i;
            isLeft[count++] = false;
        }
    }

    bool balanced = true;
    // Backwards, both subtree heights of a node are final when it is reached.
    for (int i = count - 1; i >= 0 && balanced; i--) {
        if (abs(leftHeight[i] - rightHeight[i]) > 1) {
            balanced = false;
        } else if (parent[i] >= 0) {
            // A leaf gets 1 + max(0, 0) = 1, and its parent then sees 1 on that side.
            int height = 1 + (leftHeight[i] > rightHeight[i] ? leftHeight[i] : rightHeight[i]);
            // The side flag picks which of the parent's two heights this subtree sets.
            if (isLeft[i]) leftHeight[parent[i]] = height;
            else rightHeight[parent[i]] = height;
        }
    }

    free(nodes);
    free(parent);
    free(isLeft);
    free(leftHeight);
    free(rightHeight);
    return balanced;
}
