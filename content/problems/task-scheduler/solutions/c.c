int leastInterval(char** tasks, int tasksSize, int n) {
    int count[26] = {0};
    for (int i = 0; i < tasksSize; i++) count[tasks[i][0] - 'A']++;
    int most = 0, tied = 0;
    for (int c = 0; c < 26; c++) {
        if (count[c] > most) {
            most = count[c];
            tied = 1;
        } else if (count[c] == most) {
            tied++;
        }
    }
    // most - 1 full frames of n + 1 minutes, then a last frame of the tied types.
    int framed = (most - 1) * (n + 1) + tied;
    return framed > tasksSize ? framed : tasksSize;
}
