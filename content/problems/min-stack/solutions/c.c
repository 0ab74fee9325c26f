typedef struct {
    int* values;
    int* minima;   // every value that was at most the minimum when it arrived
    int size;      // elements in values
    int lows;      // elements in minima
    int capacity;  // room in each array
} MinStack;

MinStack* minStackCreate() {
    MinStack* obj = malloc(sizeof(MinStack));
    obj->capacity = 16;
    obj->values = malloc(sizeof(int) * obj->capacity);
    obj->minima = malloc(sizeof(int) * obj->capacity);
    obj->size = 0;
    obj->lows = 0;
    return obj;
}

void minStackPush(MinStack* obj, int val) {
    if (obj->size == obj->capacity) {
        // minima never holds more than values, so both grow together.
        obj->capacity *= 2;
        obj->values = realloc(obj->values, sizeof(int) * obj->capacity);
        obj->minima = realloc(obj->minima, sizeof(int) * obj->capacity);
    }
    obj->values[obj->size++] = val;
    if (obj->lows == 0 || val <= obj->minima[obj->lows - 1]) {
        obj->minima[obj->lows++] = val;
    }
}

void minStackPop(MinStack* obj) {
    int removed = obj->values[--obj->size];
    if (removed == obj->minima[obj->lows - 1]) obj->lows--;
}

int minStackTop(MinStack* obj) {
    return obj->values[obj->size - 1];
}

int minStackGetMin(MinStack* obj) {
    return obj->minima[obj->lows - 1];
}

void minStackFree(MinStack* obj) {
    free(obj->values);
    free(obj->minima);
    free(obj);
}
