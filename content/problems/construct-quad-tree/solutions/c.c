// Builds a quad tree over a square grid by recursively halving each square into four quadrants,
// with single cells as leaves. When all four children are leaves with the same value, they are
// freed and replaced by one leaf, so uniform squares collapse from the bottom up. Internal nodes
// own their four children.
struct Node {
    bool val;
    bool isLeaf;
    struct Node* topLeft;
    struct Node* topRight;
    struct Node* bottomLeft;
    struct Node* bottomRight;
};

static struct Node* newNode(bool val, bool isLeaf) {
    struct Node* node = malloc(sizeof(struct Node));
    node->val = val;
    node->isLeaf = isLeaf;
    node->topLeft = node->topRight = node->bottomLeft = node->bottomRight = NULL;
    return node;
}

static struct Node* build(int** grid, int top, int left, int size) {
    if (size == 1) return newNode(grid[top][left] == 1, true);
    int half = size / 2;
    struct Node* q[4] = {build(grid, top, left, half), build(grid, top, left + half, half),
                         build(grid, top + half, left, half), build(grid, top + half, left + half, half)};
    // Four leaves that agree describe one uniform square.
    bool merge = true;
    for (int i = 0; i < 4; i++) {
        if (!q[i]->isLeaf || q[i]->val != q[0]->val) merge = false;
    }
    if (merge) {
        bool val = q[0]->val;
        for (int i = 0; i < 4; i++) free(q[i]);
        return newNode(val, true);
    }
    // Internal nodes get val true; a parent never compares it, since its merge test rejects any
    // non-leaf first.
    struct Node* node = newNode(true, false);
    node->topLeft = q[0];
    node->topRight = q[1];
    node->bottomLeft = q[2];
    node->bottomRight = q[3];
    return node;
}

struct Node* construct(int** grid, int gridSize, int* gridColSize) {
    (void)gridColSize; // the grid is square
    return build(grid, 0, 0, gridSize);
}
