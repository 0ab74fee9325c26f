// A growable ring buffer, used only as a queue: add at the back, take from the front.
typedef struct {
    int* items;
    int capacity;
    int head; // index of the front element
    int size;
} Queue;

static void queueAdd(Queue* q, int x) {
    if (q->size == q->capacity) {
        int capacity = q->capacity * 2;
        int* items = malloc(sizeof(int) * capacity);
        for (int i = 0; i < q->size; i++) items[i] = q->items[(q->head + i) % q->capacity];
        free(q->items);
        q->items = items;
        q->capacity = capacity;
        q->head = 0;
    }
    q->items[(q->head + q->size) % q->capacity] = x;
    q->size++;
}

static int queueTake(Queue* q) {
    int x = q->items[q->head];
    q->head = (q->head + 1) % q->capacity;
    q->size--;
    return x;
}

typedef struct {
    Queue queue; // the top of the stack is at the front
} MyStack;

MyStack* myStackCreate() {
    MyStack* obj = malloc(sizeof(MyStack));
    obj->queue.capacity = 8;
    obj->queue.items = malloc(sizeof(int) * obj->queue.capacity);
    obj->queue.head = 0;
    obj->queue.size = 0;
    return obj;
}

void myStackPush(MyStack* obj, int x) {
    queueAdd(&obj->queue, x);
    // Rotate the older elements behind x, so x comes round to the front.
    for (int i = 1; i < obj->queue.size; i++) {
        queueAdd(&obj->queue, queueTake(&obj->queue));
    }
}

int myStackPop(MyStack* obj) {
    return queueTake(&obj->queue);
}

int myStackTop(MyStack* obj) {
    return obj->queue.items[obj->queue.head];
}

bool myStackEmpty(MyStack* obj) {
    return obj->queue.size == 0;
}

void myStackFree(MyStack* obj) {
    free(obj->queue.items);
    free(obj);
}
