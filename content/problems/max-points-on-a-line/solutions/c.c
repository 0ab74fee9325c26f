/*
 * Counts the most points lying on one straight line. For each anchor point, the direction to every
 * later point is reduced to lowest terms and packed into one integer key. Sorting the keys groups
 * equal directions, and the longest run plus the anchor is a candidate.
 */
#include <stdlib.h>
#include <string.h>

static int gcdInt(int a, int b) {
    while (b != 0) {
        int t = a % b;
        a = b;
        b = t;
    }
    return a;
}

static int compareInt(const void* a, const void* b) {
    int x = *(const int*)a, y = *(const int*)b;
    return (x > y) - (x < y);
}

int maxPoints(int** points, int pointsSize, int* pointsColSize) {
    (void)pointsColSize;
    int best = 1;
    int* keys = malloc(sizeof(int) * (pointsSize > 0 ? pointsSize : 1));
    for (int i = 0; i < pointsSize; i++) {
        int m = 0;
        for (int j = i + 1; j < pointsSize; j++) {
            int dx = points[j][0] - points[i][0], dy = points[j][1] - points[i][1];
            int g = gcdInt(abs(dx), abs(dy)); /* never 0: the points are distinct */
            dx /= g;
            dy /= g;
            /* Example: (-2, 4) and (2, -4) both reduce to (1, -2), so opposite directions share
               one key. */
            if (dx < 0 || (dx == 0 && dy < 0)) {
                dx = -dx;
                dy = -dy;
            }
            keys[m++] = dx * 40001 + (dy + 20000);
        }
        /* equal directions sit next to each other once sorted */
        qsort(keys, m, sizeof(int), compareInt);
        for (int a = 0; a < m;) {
            int b = a;
            while (b < m && keys[b] == keys[a]) b++;
            if (b - a + 1 > best) best = b - a + 1;
            a = b;
        }
    }
    free(keys);
    return best;
}
