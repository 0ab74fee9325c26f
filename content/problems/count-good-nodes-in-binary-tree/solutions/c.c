// Counts nodes whose value is at least every value on the path above them, walking depth-first
// with two parallel stacks: one of nodes and one of the highest value above each. A popped node
// raises that maximum before its children are pushed, and both stacks double together when full.
int goodNodes(struct TreeNode* root) {
    if (root == NULL) return 0;
    // An explicit stack of (node, highest value above it): a chain of 10^5 nodes needs no recursion.
    int capacity = 64, top = 0, good = 0;
    struct TreeNode** nodes = malloc(capacity * sizeof(struct TreeNode*));
    int* highs = malloc(capacity * sizeof(int));
    nodes[top] = root;
    highs[top++] = root->val;
    while (top > 0) {
        struct TreeNode* node = nodes[--top];
        int highest = highs[top];
        // Equal counts as good, so the root always counts.
        if (node->val >= highest) good++;
        if (node->val > highest) highest = node->val;
        struct TreeNode* children[2] = {node->left, node->right};
        for (int i = 0; i < 2; i++) {
            if (children[i] == NULL) continue;
            if (top == capacity) {
                capacity *= 2;
                nodes = realloc(nodes, capacity * sizeof(struct TreeNode*));
                highs = realloc(highs, capacity * sizeof(int));
            }
            nodes[top] = children[i];
            highs[top++] = highest;
        }
    }
    free(nodes);
    free(highs);
    return good;
}
