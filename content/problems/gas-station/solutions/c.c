int canCompleteCircuit(int* gas, int gasSize, int* cost, int costSize) {
    int total = 0, tank = 0, start = 0;
    for (int i = 0; i < gasSize; i++) {
        int gain = gas[i] - cost[i];
        total += gain;
        tank += gain;
        if (tank < 0) {
            // no station from start to i can begin the trip
            start = i + 1;
            tank = 0;
        }
    }
    return total < 0 ? -1 : start;
}
