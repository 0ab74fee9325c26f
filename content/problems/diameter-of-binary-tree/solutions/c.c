// Finds the longest path, counted in edges, between any two nodes. A breadth-first pass records
// each node's parent index and which side it hangs on. A reverse pass then pushes each node's
// height into its parent's left or right slot, and keeps the largest left-plus-right sum.
int diameterOfBinaryTree(struct TreeNode* root) {
    // The statement allows at most 10^4 nodes.
    int capacity = 10000;
    struct TreeNode** nodes = malloc(capacity * sizeof(struct TreeNode*));
    int* parent = malloc(capacity * sizeof(int));
    bool* isLeft = malloc(capacity * sizeof(bool));
    // calloc leaves a missing child's height at 0, so an absent side needs no special case.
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

    int best = 0;
    // Backwards, both children of a node are finished before the node itself.
    for (int i = count - 1; i >= 0; i--) {
        // A path turning at node i joins its deepest left and right descents; a leaf gives 0 + 0 =
        // 0.
        int turning = leftHeight[i] + rightHeight[i];
        if (turning > best) best = turning;
        if (parent[i] >= 0) {
            // The height seen from the parent, in edges: a leaf reports 1 + 0 = 1.
            int height = 1 + (leftHeight[i] > rightHeight[i] ? leftHeight[i] : rightHeight[i]);
            if (isLeft[i]) leftHeight[parent[i]] = height;
            else rightHeight[parent[i]] = height;
        }
    }

    free(nodes);
    free(parent);
    free(isLeft);
    free(leftHeight);
    free(rightHeight);
    return best;
}
