#include <stdlib.h>

#define BUCKETS 10007 // a prime, and more buckets than keys the map can ever hold

typedef struct Entry {
    int key;
    int value;
    struct Entry* next;
} Entry;

typedef struct {
    Entry* buckets[BUCKETS]; // each bucket is a singly linked chain of the pairs whose keys hash to it
} MyHashMap;

static Entry* findEntry(MyHashMap* obj, int key) {
    for (Entry* e = obj->buckets[key % BUCKETS]; e; e = e->next) {
        if (e->key == key) return e;
    }
    return NULL;
}

MyHashMap* myHashMapCreate(void) {
    return calloc(1, sizeof(MyHashMap));
}

void myHashMapPut(MyHashMap* obj, int key, int value) {
    Entry* e = findEntry(obj, key);
    if (e) {
        e->value = value;
        return;
    }
    e = malloc(sizeof(Entry));
    e->key = key;
    e->value = value;
    e->next = obj->buckets[key % BUCKETS];
    obj->buckets[key % BUCKETS] = e;
}

int myHashMapGet(MyHashMap* obj, int key) {
    Entry* e = findEntry(obj, key);
    return e ? e->value : -1;
}

void myHashMapRemove(MyHashMap* obj, int key) {
    // Walk the links themselves, so unlinking the first entry needs no special case.
    for (Entry** link = &obj->buckets[key % BUCKETS]; *link; link = &(*link)->next) {
        if ((*link)->key == key) {
            Entry* gone = *link;
            *link = gone->next;
            free(gone);
            return;
        }
    }
}

void myHashMapFree(MyHashMap* obj) {
    for (int b = 0; b < BUCKETS; b++) {
        Entry* e = obj->buckets[b];
        while (e) {
            Entry* next = e->next;
            free(e);
            e = next;
        }
    }
    free(obj);
}
