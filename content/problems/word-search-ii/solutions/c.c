// Finds which of the given words can be traced on a letter grid through adjacent cells without
// reusing a cell. findWords builds a trie of the words, then starts explore at each cell whose
// letter begins some word. explore walks the trie in step with the path, marking path cells with
// '#' and restoring them on the way back. A node with no word and no children left is freed as the
// search unwinds, so exhausted branches are not searched again. The returned array and each copied
// string belong to the caller.
typedef struct WordNode {
    struct WordNode* children[26];
    int live;  // children still in the trie
    int word;  // index of the word that ends here, until it is found; -1 when none
} WordNode;

typedef struct {
    char** board;
    int rows, cols;
    char** words;
    char** found;
    int foundCount;
} Search;

static WordNode* newWordNode(void) {
    WordNode* node = calloc(1, sizeof(WordNode));
    node->word = -1;
    return node;
}

static void freeWordNode(WordNode* node) {
    for (int i = 0; i < 26; i++) {
        if (node->children[i]) freeWordNode(node->children[i]);
    }
    free(node);
}

static void explore(Search* search, int r, int c, WordNode* parent) {
    char letter = search->board[r][c];
    // explore is only called when this child exists, so node is never NULL here.
    WordNode* node = parent->children[letter - 'a'];
    if (node->word >= 0) {
        const char* word = search->words[node->word];
        size_t length = strlen(word);
        char* copy = malloc(length + 1);
        memcpy(copy, word, length + 1);
        search->found[search->foundCount++] = copy;
        node->word = -1;  // report each word once
    }
    search->board[r][c] = '#';  // used on the current path
    static const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int d = 0; d < 4; d++) {
        int nr = r + steps[d][0], nc = c + steps[d][1];
        if (nr < 0 || nc < 0 || nr >= search->rows || nc >= search->cols) continue;
        char next = search->board[nr][nc];
        if (next != '#' && node->children[next - 'a']) explore(search, nr, nc, node);
    }
    search->board[r][c] = letter;
    // Decrementing parent->live lets the parent be pruned in turn when its own call unwinds.
    if (node->word < 0 && node->live == 0) {  // nothing left to find below this node
        free(node);
        parent->children[letter - 'a'] = NULL;
        parent->live--;
    }
}

char** findWords(char** board, int boardSize, int* boardColSize, char** words, int wordsSize, int* returnSize) {
    WordNode* root = newWordNode();
    for (int w = 0; w < wordsSize; w++) {
        WordNode* node = root;
        for (const char* p = words[w]; *p; p++) {
            int i = *p - 'a';
            if (!node->children[i]) {
                node->children[i] = newWordNode();
                node->live++;
            }
            node = node->children[i];
        }
        // For a repeated word, the later index overwrites the earlier one, so it is reported once.
        node->word = w;
    }

    // Each word's index is cleared once reported, so found never needs more than wordsSize slots.
    Search search = {board, boardSize, boardColSize[0], words, malloc(sizeof(char*) * wordsSize), 0};
    for (int r = 0; r < boardSize; r++) {
        for (int c = 0; c < search.cols; c++) {
            if (root->children[board[r][c] - 'a']) explore(&search, r, c, root);
        }
    }
    freeWordNode(root);
    *returnSize = search.foundCount;
    return search.found;
}
