// Keeps a browser's visit history as a growable array of owned url copies plus a cursor. A visit
// writes at the slot after the cursor and marks it as the last reachable page. Forward history
// beyond that slot becomes stale but stays allocated until it is overwritten or freed. Back and
// forward only move the cursor, clamped to 0 and to last.
typedef struct {
    char** pages;  // own copies of the urls
    int size;      // pages stored, stale ones included
    int capacity;
    int current;
    int last;      // pages after this index are stale forward history
} BrowserHistory;

static char* copyUrl(const char* url) {
    char* copy = malloc(strlen(url) + 1);
    strcpy(copy, url);
    return copy;
}

BrowserHistory* browserHistoryCreate(char* homepage) {
    BrowserHistory* obj = malloc(sizeof(BrowserHistory));
    obj->capacity = 16;
    obj->pages = malloc(sizeof(char*) * obj->capacity);
    obj->pages[0] = copyUrl(homepage);
    obj->size = 1;
    obj->current = 0;
    obj->last = 0;
    return obj;
}

void browserHistoryVisit(BrowserHistory* obj, char* url) {
    // Example: with pages A, B, C, going back 2 puts current at 0. Visiting D then frees B, stores
    // D at 1 and sets last to 1, leaving C stale at 2.
    obj->current++;
    if (obj->current == obj->size) {
        if (obj->size == obj->capacity) {
            obj->capacity *= 2;
            obj->pages = realloc(obj->pages, sizeof(char*) * obj->capacity);
        }
        obj->size++;
    } else {
        free(obj->pages[obj->current]); // a stale page is overwritten
    }
    obj->pages[obj->current] = copyUrl(url);
    obj->last = obj->current;
}

char* browserHistoryBack(BrowserHistory* obj, int steps) {
    obj->current = obj->current > steps ? obj->current - steps : 0;
    return obj->pages[obj->current];
}

char* browserHistoryForward(BrowserHistory* obj, int steps) {
    obj->current = obj->current + steps < obj->last ? obj->current + steps : obj->last;
    return obj->pages[obj->current];
}

void browserHistoryFree(BrowserHistory* obj) {
    for (int i = 0; i < obj->size; i++) free(obj->pages[i]);
    free(obj->pages);
    free(obj);
}
