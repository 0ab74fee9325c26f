// Coordinates lie in 0..1000, so a flat table of copy counts replaces a hash map, and each column keeps the
// distinct y values it has received so a query only walks its own column.
#define SIDE 1001

typedef struct {
    int* dots;            // dots[x * SIDE + y] = number of dots at (x, y)
    int* columnYs[SIDE];  // distinct y values stored in column x
    int columnSize[SIDE];
    int columnCap[SIDE];
} DetectSquares;

DetectSquares* detectSquaresCreate() {
    DetectSquares* obj = malloc(sizeof(DetectSquares));
    obj->dots = calloc(SIDE * SIDE, sizeof(int));
    for (int x = 0; x < SIDE; x++) {
        obj->columnYs[x] = NULL;
        obj->columnSize[x] = 0;
        obj->columnCap[x] = 0;
    }
    return obj;
}

void detectSquaresAdd(DetectSquares* obj, int* point, int pointSize) {
    int x = point[0], y = point[1];
    if (obj->dots[x * SIDE + y]++ == 0) {
        if (obj->columnSize[x] == obj->columnCap[x]) {
            obj->columnCap[x] = obj->columnCap[x] ? obj->columnCap[x] * 2 : 4;
            obj->columnYs[x] = realloc(obj->columnYs[x], sizeof(int) * obj->columnCap[x]);
        }
        obj->columnYs[x][obj->columnSize[x]++] = y;
    }
}

int detectSquaresCount(DetectSquares* obj, int* point, int pointSize) {
    int x = point[0], y = point[1];
    int total = 0; // at most about 10^9 under the call limit, which fits an int
    for (int i = 0; i < obj->columnSize[x]; i++) {
        int ny = obj->columnYs[x][i];
        int d = ny - y;
        if (d == 0) continue;
        int c = obj->dots[x * SIDE + ny];
        // The corner above or below fixes the side; the square can reach left or right.
        int candidates[2] = {x - d, x + d};
        for (int k = 0; k < 2; k++) {
            int nx = candidates[k];
            if (nx < 0 || nx >= SIDE) continue;
            total += c * obj->dots[nx * SIDE + y] * obj->dots[nx * SIDE + ny];
        }
    }
    return total;
}

void detectSquaresFree(DetectSquares* obj) {
    for (int x = 0; x < SIDE; x++) free(obj->columnYs[x]);
    free(obj->dots);
    free(obj);
}
