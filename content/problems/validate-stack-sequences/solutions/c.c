bool validateStackSequences(int* pushed, int pushedSize, int* popped, int poppedSize) {
    // The pile never holds more than every plate at once.
    int* stack = malloc(sizeof(int) * pushedSize);
    int size = 0;
    int next = 0;
    for (int i = 0; i < pushedSize; i++) {
        stack[size++] = pushed[i];
        // A due plate on top must come off now; one push may free several.
        while (size > 0 && next < poppedSize && stack[size - 1] == popped[next]) {
            size--;
            next++;
        }
    }
    free(stack);
    return size == 0;
}
