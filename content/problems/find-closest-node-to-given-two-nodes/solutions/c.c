// Moves one friend along; -1 once they hit a dead end or come back to a junction of their own walk.
static int step(const int* edges, int node, const bool* seen) {
    if (node == -1) return -1;
    int next = edges[node];
    return next != -1 && seen[next] ? -1 : next;
}

int closestMeetingNode(int* edges, int edgesSize, int node1, int node2) {
    bool* seen1 = calloc(edgesSize, sizeof(bool));
    bool* seen2 = calloc(edgesSize, sizeof(bool));
    int a = node1, b = node2, answer = -1;
    while (a != -1 || b != -1) {
        if (a != -1) seen1[a] = true;
        if (b != -1) seen2[b] = true;
        // Only the two current junctions can have a larger walk of exactly this many steps.
        if (a != -1 && seen2[a]) answer = a;
        if (b != -1 && seen1[b] && (answer == -1 || b < answer)) answer = b;
        if (answer != -1) break;
        a = step(edges, a, seen1);
        b = step(edges, b, seen2);
    }
    free(seen1);
    free(seen2);
    return answer;
}
