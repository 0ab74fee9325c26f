int eliminateMaximum(int* dist, int distSize, int* speed, int speedSize) {
    int n = distSize;
    int* count = calloc(n + 1, sizeof(int));
    for (int i = 0; i < n; i++) {
        int arrival = (dist[i] + speed[i] - 1) / speed[i];
        count[arrival < n ? arrival : n]++; // minute n or later can always wait
    }
    int due = 0, answer = n;
    for (int minute = 1; minute < n; minute++) {
        due += count[minute];
        if (due > minute) { // more monsters at the gate than shots fired
            answer = minute;
            break;
        }
    }
    free(count);
    return answer;
}
