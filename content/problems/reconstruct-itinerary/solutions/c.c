// Hierholzer's algorithm. Tickets are sorted by (from, to); each departure airport's group is consumed
// from its smallest destination upwards through a per-group cursor.
static int byRoute(const void* x, const void* y) {
    char** a = *(char***)x;
    char** b = *(char***)y;
    int c = strcmp(a[0], b[0]);
    return c != 0 ? c : strcmp(a[1], b[1]);
}

char** findItinerary(char*** tickets, int ticketsSize, int* ticketsColSize, int* returnSize) {
    int n = ticketsSize;
    char*** sorted = malloc(n * sizeof(char**));
    memcpy(sorted, tickets, n * sizeof(char**));
    qsort(sorted, n, sizeof(char**), byRoute);
    int* cursor = malloc(n * sizeof(int)); // for the first ticket of a group: its next unused ticket
    for (int i = 0; i < n; i++) cursor[i] = i;

    char** stack = malloc((n + 1) * sizeof(char*));
    char** route = malloc((n + 1) * sizeof(char*));
    int top = 0, len = 0;
    stack[top++] = "JFK";
    while (top > 0) {
        const char* airport = stack[top - 1];
        // Binary search for the first ticket leaving this airport.
        int lo = 0, hi = n;
        while (lo < hi) {
            int mid = (lo + hi) / 2;
            if (strcmp(sorted[mid][0], airport) < 0) lo = mid + 1;
            else hi = mid;
        }
        int next = lo < n ? cursor[lo] : n;
        if (lo < n && next < n && strcmp(sorted[next][0], airport) == 0) {
            cursor[lo] = next + 1;
            stack[top++] = sorted[next][1];
        } else {
            route[len++] = stack[--top]; // stuck here: this airport is the end of what is left
        }
    }

    // The route was written backwards; copy it out in order.
    char** result = malloc(len * sizeof(char*));
    for (int i = 0; i < len; i++) {
        const char* name = route[len - 1 - i];
        result[i] = malloc(strlen(name) + 1);
        strcpy(result[i], name);
    }
    *returnSize = len;
    free(sorted);
    free(cursor);
    free(stack);
    free(route);
    return result;
}
