// Doubly linked list of ints with index-based access, framed by two sentinel nodes stored inside
// the list object itself. The sentinels always sit before the first node and after the last, so
// insertion and deletion never test for NULL neighbours. nodeAt walks in from whichever end is
// closer, and every positional operation goes through it. The object must stay at its address,
// since the sentinels point into it.
typedef struct Node {
    int val;
    struct Node* prev;
    struct Node* next;
} Node;

typedef struct {
    Node front; // sentinels at both ends
    Node rear;
    int size;
} MyLinkedList;

MyLinkedList* myLinkedListCreate() {
    MyLinkedList* obj = malloc(sizeof(MyLinkedList));
    obj->front = (Node){0, NULL, &obj->rear};
    obj->rear = (Node){0, &obj->front, NULL};
    obj->size = 0;
    return obj;
}

// The node at position index; index == size gives the rear sentinel.
static Node* nodeAt(MyLinkedList* obj, int index) {
    Node* node;
    if (index < obj->size / 2) {
        node = obj->front.next;
        for (int i = 0; i < index; i++) node = node->next;
    } else {
        node = &obj->rear;
        // Example: size 5 and index 3 step back twice from rear, landing on the node at index 3.
        for (int i = obj->size; i > index; i--) node = node->prev;
    }
    return node;
}

int myLinkedListGet(MyLinkedList* obj, int index) {
    return index < obj->size ? nodeAt(obj, index)->val : -1;
}

void myLinkedListAddAtIndex(MyLinkedList* obj, int index, int val) {
    if (index > obj->size) return;
    Node* after = nodeAt(obj, index);
    Node* before = after->prev;
    Node* node = malloc(sizeof(Node));
    node->val = val;
    node->prev = before;
    node->next = after;
    before->next = node;
    after->prev = node;
    obj->size++;
}

void myLinkedListAddAtHead(MyLinkedList* obj, int val) {
    myLinkedListAddAtIndex(obj, 0, val);
}

void myLinkedListAddAtTail(MyLinkedList* obj, int val) {
    myLinkedListAddAtIndex(obj, obj->size, val);
}

void myLinkedListDeleteAtIndex(MyLinkedList* obj, int index) {
    if (index >= obj->size) return;
    Node* node = nodeAt(obj, index);
    node->prev->next = node->next;
    node->next->prev = node->prev;
    free(node);
    obj->size--;
}

void myLinkedListFree(MyLinkedList* obj) {
    Node* node = obj->front.next;
    // The sentinels are part of obj and are released with it, not one by one.
    while (node != &obj->rear) {
        Node* next = node->next;
        free(node);
        node = next;
    }
    free(obj);
}
