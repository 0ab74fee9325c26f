// Counts free parking spaces for three car types, indexed 1 big, 2 medium and 3 small. Each car
// added takes one space of its type until that count reaches zero.
typedef struct {
    int free[4]; // slot 0 unused: the car type is the index
} ParkingSystem;

ParkingSystem* parkingSystemCreate(int big, int medium, int small) {
    ParkingSystem* obj = malloc(sizeof(ParkingSystem));
    obj->free[0] = 0;
    obj->free[1] = big;
    obj->free[2] = medium;
    obj->free[3] = small;
    return obj;
}

bool parkingSystemAddCar(ParkingSystem* obj, int carType) {
    if (obj->free[carType] == 0) return false;
    obj->free[carType]--;
    return true;
}

void parkingSystemFree(ParkingSystem* obj) {
    free(obj);
}
