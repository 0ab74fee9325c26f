int rob(struct TreeNode* root) {
    if (root == NULL) return 0;
    // The statement allows at most 10^4 nodes.
    int capacity = 10000;
    struct TreeNode** nodes = malloc(capacity * sizeof(struct TreeNode*));
    int* parent = malloc(capacity * sizeof(int));
    int* take = malloc(capacity * sizeof(int));
    int* skip = calloc(capacity, sizeof(int));

    // Level order puts every child after its parent.
    int count = 0;
    nodes[count] = root;
    parent[count++] = -1;
    for (int i = 0; i < count; i++) {
        struct TreeNode* children[2] = {nodes[i]->left, nodes[i]->right};
        for (int c = 0; c < 2; c++) {
            if (children[c] != NULL) {
                nodes[count] = children[c];
                parent[count++] = i;
            }
        }
        take[i] = nodes[i]->val;
    }

    // Backwards, a node's totals are final when it is reached: pass them to the parent.
    for (int i = count - 1; i > 0; i--) {
        take[parent[i]] += skip[i];
        skip[parent[i]] += take[i] > skip[i] ? take[i] : skip[i];
    }
    int best = take[0] > skip[0] ? take[0] : skip[0];

    free(nodes);
    free(parent);
    free(take);
    free(skip);
    return best;
}
