typedef struct {
    int* prices;    // block prices, strictly falling toward the top
    int* spans;     // days each block covers
    int size;       // blocks on the stack
    int capacity;   // room in each array
} StockSpanner;

StockSpanner* stockSpannerCreate() {
    StockSpanner* obj = malloc(sizeof(StockSpanner));
    obj->capacity = 16;
    obj->prices = malloc(sizeof(int) * obj->capacity);
    obj->spans = malloc(sizeof(int) * obj->capacity);
    obj->size = 0;
    return obj;
}

int stockSpannerNext(StockSpanner* obj, int price) {
    int span = 1;
    // Every block priced at most `price` is hidden behind today from now on.
    while (obj->size > 0 && obj->prices[obj->size - 1] <= price) {
        span += obj->spans[--obj->size];
    }
    if (obj->size == obj->capacity) {
        obj->capacity *= 2;
        obj->prices = realloc(obj->prices, sizeof(int) * obj->capacity);
        obj->spans = realloc(obj->spans, sizeof(int) * obj->capacity);
    }
    obj->prices[obj->size] = price;
    obj->spans[obj->size] = span;
    obj->size++;
    return span;
}

void stockSpannerFree(StockSpanner* obj) {
    free(obj->prices);
    free(obj->spans);
    free(obj);
}
