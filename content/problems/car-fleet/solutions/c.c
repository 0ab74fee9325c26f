typedef struct {
    int position;
    int speed;
} Car;

static int nearestFirst(const void* a, const void* b) {
    return ((const Car*)b)->position - ((const Car*)a)->position;
}

int carFleet(int target, int* position, int positionSize, int* speed, int speedSize) {
    // Sort copies of the cars, so the caller's arrays stay as they were.
    Car* cars = malloc(sizeof(Car) * positionSize);
    for (int i = 0; i < positionSize; i++) {
        cars[i].position = position[i];
        cars[i].speed = speed[i];
    }
    qsort(cars, positionSize, sizeof(Car), nearestFirst);
    int fleets = 0;
    double slowest = 0; // arrival time of the fleet directly ahead
    for (int i = 0; i < positionSize; i++) {
        double time = (double)(target - cars[i].position) / cars[i].speed;
        // Slower than everything ahead: it never catches up and heads a new fleet.
        if (time > slowest) {
            fleets++;
            slowest = time;
        }
    }
    free(cars);
    return fleets;
}
