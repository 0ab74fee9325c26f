/* Combinations are the numbers 0..9999; wheel i is the digit at place value 10^i. */
static const int PLACE[4] = {1, 10, 100, 1000};

int openLock(char** deadends, int deadendsSize, char* target) {
    bool blocked[10000] = {false};
    for (int i = 0; i < deadendsSize; i++) blocked[atoi(deadends[i])] = true;
    int goal = atoi(target);
    if (blocked[0]) return -1;
    if (goal == 0) return 0;

    /* side[c] says which search reached c: 1 from "0000", 2 from the target, 0 neither. */
    unsigned char* side = calloc(10000, 1);
    int* front = malloc(10000 * sizeof(int));
    int* back = malloc(10000 * sizeof(int));
    int* next = malloc(10000 * sizeof(int));
    int frontSize = 1, backSize = 1, frontSide = 1, backSide = 2, turns = 0, answer = -1;
    front[0] = 0;
    back[0] = goal;
    side[0] = 1;
    side[goal] = 2;

    while (frontSize > 0 && backSize > 0 && answer < 0) {
        if (frontSize > backSize) { /* always grow the smaller side */
            int* t = front; front = back; back = t;
            int s = frontSize; frontSize = backSize; backSize = s;
            s = frontSide; frontSide = backSide; backSide = s;
        }
        turns++;
        int nextSize = 0;
        for (int k = 0; k < frontSize && answer < 0; k++) {
            for (int i = 0; i < 4 && answer < 0; i++) {
                int digit = front[k] / PLACE[i] % 10;
                for (int step = 1; step <= 9; step += 8) { /* +9 is -1 modulo 10 */
                    int c = front[k] + ((digit + step) % 10 - digit) * PLACE[i];
                    /* Next to this frontier the other side can only have its newest ring, so its mark is enough. */
                    if (side[c] == backSide) {
                        answer = turns;
                        break;
                    }
                    if (side[c] == 0 && !blocked[c]) {
                        side[c] = frontSide;
                        next[nextSize++] = c;
                    }
                }
            }
        }
        int* t = front; front = next; next = t;
        frontSize = nextSize;
    }
    free(front);
    free(back);
    free(next);
    free(side);
    return answer;
}
