int* dailyTemperatures(int* temperatures, int temperaturesSize, int* returnSize) {
    int* answer = calloc(temperaturesSize, sizeof(int)); // days that never warm up keep 0
    int* waiting = malloc(sizeof(int) * temperaturesSize); // day indices, temperatures never rising toward the top
    int size = 0;
    for (int i = 0; i < temperaturesSize; i++) {
        // Today is the first warmer day for every cooler day on top.
        while (size > 0 && temperatures[waiting[size - 1]] < temperatures[i]) {
            int day = waiting[--size];
            answer[day] = i - day;
        }
        waiting[size++] = i;
    }
    free(waiting);
    *returnSize = temperaturesSize;
    return answer;
}
