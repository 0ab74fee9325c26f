// Fixed-size FIFO queue of ints held in a ring of k slots. head marks the front and count the
// number of stored values, so empty and full are told apart by count alone. Enqueue writes count
// slots past head and dequeue advances head, both wrapping modulo capacity.
typedef struct {
    int* slots;
    int capacity;
    int head;  // slot of the front element
    int count;
} MyCircularQueue;

MyCircularQueue* myCircularQueueCreate(int k) {
    MyCircularQueue* obj = malloc(sizeof(MyCircularQueue));
    obj->slots = malloc(sizeof(int) * k);
    obj->capacity = k;
    obj->head = 0;
    obj->count = 0;
    return obj;
}

bool myCircularQueueIsEmpty(MyCircularQueue* obj) {
    return obj->count == 0;
}

bool myCircularQueueIsFull(MyCircularQueue* obj) {
    return obj->count == obj->capacity;
}

bool myCircularQueueEnQueue(MyCircularQueue* obj, int value) {
    if (myCircularQueueIsFull(obj)) return false;
    obj->slots[(obj->head + obj->count) % obj->capacity] = value;
    obj->count++;
    return true;
}

bool myCircularQueueDeQueue(MyCircularQueue* obj) {
    if (myCircularQueueIsEmpty(obj)) return false;
    // The dequeued value stays in its slot until a later enqueue overwrites it.
    obj->head = (obj->head + 1) % obj->capacity;
    obj->count--;
    return true;
}

int myCircularQueueFront(MyCircularQueue* obj) {
    return myCircularQueueIsEmpty(obj) ? -1 : obj->slots[obj->head];
}

int myCircularQueueRear(MyCircularQueue* obj) {
    if (myCircularQueueIsEmpty(obj)) return -1;
    // Example: capacity 3, head 2 and count 2 put the rear at (2 + 2 - 1) % 3 = 0.
    return obj->slots[(obj->head + obj->count - 1) % obj->capacity];
}

void myCircularQueueFree(MyCircularQueue* obj) {
    free(obj->slots);
    free(obj);
}
