int* asteroidCollision(int* asteroids, int asteroidsSize, int* returnSize) {
    // Survivors never outnumber the rocks, so the stack needs no growing.
    int* survivors = malloc(sizeof(int) * asteroidsSize);
    int size = 0;
    for (int i = 0; i < asteroidsSize; i++) {
        int rock = asteroids[i];
        bool alive = true;
        // Only a left-mover can hit the right-movers at the top of the stack.
        while (alive && rock < 0 && size > 0 && survivors[size - 1] > 0) {
            int top = survivors[size - 1];
            if (top <= -rock) size--;
            if (top >= -rock) alive = false;
        }
        if (alive) survivors[size++] = rock;
    }
    *returnSize = size;
    return survivors;
}
