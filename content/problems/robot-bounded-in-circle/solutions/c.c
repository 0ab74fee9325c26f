#include <stdbool.h>

bool isRobotBounded(char* instructions) {
    int x = 0, y = 0, dx = 0, dy = 1; /* facing north */
    for (const char* p = instructions; *p; p++) {
        int t = dx;
        if (*p == 'G') {
            x += dx;
            y += dy;
        } else if (*p == 'L') {
            dx = -dy;
            dy = t;
        } else {
            dx = dy;
            dy = -t;
        }
    }
    /* home again, or turned: then at most four runs bring it home */
    return (x == 0 && y == 0) || !(dx == 0 && dy == 1);
}
