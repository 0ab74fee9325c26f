int widthOfBinaryTree(struct TreeNode* root) {
    // The statement allows at most 3000 nodes, so a level never holds more.
    int capacity = 3000;
    struct TreeNode** nodes = malloc(capacity * sizeof(struct TreeNode*));
    long long* places = malloc(capacity * sizeof(long long));
    struct TreeNode** nextNodes = malloc(capacity * sizeof(struct TreeNode*));
    long long* nextPlaces = malloc(capacity * sizeof(long long));
    int count = 0;
    nodes[count] = root;
    places[count++] = 0;
    long long best = 0;
    while (count > 0) {
        long long first = places[0];
        if (places[count - 1] - first + 1 > best) best = places[count - 1] - first + 1;
        int nextCount = 0;
        for (int i = 0; i < count; i++) {
            // Count from the level's first node so the places stay small.
            long long r = places[i] - first;
            if (nodes[i]->left != NULL) {
                nextNodes[nextCount] = nodes[i]->left;
                nextPlaces[nextCount++] = 2 * r;
            }
            if (nodes[i]->right != NULL) {
                nextNodes[nextCount] = nodes[i]->right;
                nextPlaces[nextCount++] = 2 * r + 1;
            }
        }
        // The next level becomes the current one; the old buffers are reused.
        struct TreeNode** swapNodes = nodes;
        nodes = nextNodes;
        nextNodes = swapNodes;
        long long* swapPlaces = places;
        places = nextPlaces;
        nextPlaces = swapPlaces;
        count = nextCount;
    }
    free(nodes);
    free(places);
    free(nextNodes);
    free(nextPlaces);
    return (int) best;
}
