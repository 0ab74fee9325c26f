// Hands out the lowest free seat number. Seats never issued are the range from next upward, so
// they need no storage. Seats given back go into the binary min-heap in returned, sifted up on
// unreserve and down on reserve. Reserve takes the heap's root first and falls back to next only
// when the heap is empty. seatManagerCreate must come before the other calls, and seatManagerFree
// releases both allocations.
typedef struct {
    int next;      // seats next..n have never been handed out
    int* returned; // min-heap of seats given back, all below next
    int size;
} SeatManager;

static void swapSeats(int* a, int* b) {
    int t = *a;
    *a = *b;
    *b = t;
}

SeatManager* seatManagerCreate(int n) {
    SeatManager* obj = malloc(sizeof(SeatManager));
    obj->next = 1;
    obj->returned = malloc(sizeof(int) * n); // at most n seats can be out at once
    obj->size = 0;
    return obj;
}

int seatManagerReserve(SeatManager* obj) {
    if (obj->size == 0) return obj->next++;
    int* heap = obj->returned;
    int seat = heap[0];
    heap[0] = heap[--obj->size];
    int i = 0;
    for (;;) {
        int smallest = i, left = 2 * i + 1, right = left + 1;
        if (left < obj->size && heap[left] < heap[smallest]) smallest = left;
        if (right < obj->size && heap[right] < heap[smallest]) smallest = right;
        if (smallest == i) break;
        swapSeats(&heap[i], &heap[smallest]);
        i = smallest;
    }
    return seat;
}

void seatManagerUnreserve(SeatManager* obj, int seatNumber) {
    int* heap = obj->returned;
    int i = obj->size++;
    heap[i] = seatNumber;
    while (i > 0 && heap[(i - 1) / 2] > heap[i]) {
        swapSeats(&heap[i], &heap[(i - 1) / 2]);
        i = (i - 1) / 2;
    }
}

void seatManagerFree(SeatManager* obj) {
    free(obj->returned);
    free(obj);
}
