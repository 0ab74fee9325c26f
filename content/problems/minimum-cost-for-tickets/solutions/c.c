int mincostTickets(int* days, int daysSize, int* costs, int costsSize) {
    (void)costsSize;
    int last = days[daysSize - 1];
    bool* trip = calloc(last + 1, sizeof(bool));
    int* spent = calloc(last + 1, sizeof(int)); /* spent[d]: cheapest cover of all trips on days 1..d */
    for (int i = 0; i < daysSize; i++) trip[days[i]] = true;
    for (int d = 1; d <= last; d++) {
        if (!trip[d]) {
            spent[d] = spent[d - 1];
            continue;
        }
        /* the pass bought last covers day d and reaches back 1, 7 or 30 days */
        int best = spent[d - 1] + costs[0];
        int week = spent[d >= 7 ? d - 7 : 0] + costs[1];
        int month = spent[d >= 30 ? d - 30 : 0] + costs[2];
        if (week < best) best = week;
        if (month < best) best = month;
        spent[d] = best;
    }
    int answer = spent[last];
    free(trip);
    free(spent);
    return answer;
}
