// A value no node can hold stands for a missing child.
#define MISSING INT_MIN

// Writes the preorder with a marker for every missing child into tokens and returns its length.
static int sequence(struct TreeNode* top, int* tokens, struct TreeNode** stack) {
    int length = 0, size = 0;
    stack[size++] = top;
    while (size > 0) {
        struct TreeNode* node = stack[--size];
        if (node == NULL) {
            tokens[length++] = MISSING;
            continue;
        }
        tokens[length++] = node->val;
        stack[size++] = node->right;
        stack[size++] = node->left;
    }
    return length;
}

bool isSubtree(struct TreeNode* root, struct TreeNode* subRoot) {
    // root has at most 2000 nodes and subRoot at most 1000, so at most 4001 and 2001 tokens.
    int* text = malloc(4001 * sizeof(int));
    int* pattern = malloc(2001 * sizeof(int));
    int* fail = malloc(2001 * sizeof(int));
    struct TreeNode** stack = malloc(4002 * sizeof(struct TreeNode*));
    int textLength = sequence(root, text, stack);
    int patternLength = sequence(subRoot, pattern, stack);

    // fail[i]: longest proper prefix of pattern[0..i] that is also a suffix of it.
    fail[0] = 0;
    for (int i = 1, k = 0; i < patternLength; i++) {
        while (k > 0 && pattern[i] != pattern[k]) k = fail[k - 1];
        if (pattern[i] == pattern[k]) k++;
        fail[i] = k;
    }
    bool found = false;
    for (int i = 0, k = 0; i < textLength && !found; i++) {
        while (k > 0 && text[i] != pattern[k]) k = fail[k - 1];
        if (text[i] == pattern[k] && ++k == patternLength) found = true;
    }

    free(text);
    free(pattern);
    free(fail);
    free(stack);
    return found;
}
