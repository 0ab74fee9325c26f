struct Node {
    int val;
    struct Node* left;
    struct Node* right;
    struct Node* next;
};

struct Node* connect(struct Node* root) {
    for (struct Node* leftmost = root; leftmost != NULL && leftmost->left != NULL; leftmost = leftmost->left) {
        // This level is linked already; walk it to link the level below.
        for (struct Node* node = leftmost; node != NULL; node = node->next) {
            node->left->next = node->right;
            node->right->next = node->next != NULL ? node->next->left : NULL;  // across to the next parent
        }
    }
    return root;
}
