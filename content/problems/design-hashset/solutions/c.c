#include <stdbool.h>
#include <stdlib.h>

#define BUCKETS 10007 // a prime, and more buckets than keys the set can ever hold

typedef struct Node {
    int key;
    struct Node* next;
} Node;

typedef struct {
    Node* buckets[BUCKETS]; // each bucket is a singly linked chain of the keys that hash to it
} MyHashSet;

MyHashSet* myHashSetCreate(void) {
    return calloc(1, sizeof(MyHashSet));
}

bool myHashSetContains(MyHashSet* obj, int key) {
    for (Node* node = obj->buckets[key % BUCKETS]; node; node = node->next) {
        if (node->key == key) return true;
    }
    return false;
}

void myHashSetAdd(MyHashSet* obj, int key) {
    if (myHashSetContains(obj, key)) return;
    Node* node = malloc(sizeof(Node));
    node->key = key;
    node->next = obj->buckets[key % BUCKETS];
    obj->buckets[key % BUCKETS] = node;
}

void myHashSetRemove(MyHashSet* obj, int key) {
    // Walk the links themselves, so unlinking the first node needs no special case.
    for (Node** link = &obj->buckets[key % BUCKETS]; *link; link = &(*link)->next) {
        if ((*link)->key == key) {
            Node* gone = *link;
            *link = gone->next;
            free(gone);
            return;
        }
    }
}

void myHashSetFree(MyHashSet* obj) {
    for (int b = 0; b < BUCKETS; b++) {
        Node* node = obj->buckets[b];
        while (node) {
            Node* next = node->next;
            free(node);
            node = next;
        }
    }
    free(obj);
}
