#define BUCKETS 16384 // a power of two near the 2 * 10^4 calls
#define NAME 11       // station names have at most 10 letters

typedef struct OpenTrip { // a passenger checked in and not yet out
    int id;
    char from[NAME];
    int at;
    struct OpenTrip* next;
} OpenTrip;

typedef struct Route { // the completed trips from one station to another
    char from[NAME];
    char to[NAME];
    long long total; // up to 10^4 trips of up to 10^6 each: beyond 32 bits
    int count;
    struct Route* next;
} Route;

typedef struct {
    OpenTrip* open[BUCKETS]; // chained hash table keyed by card id
    Route* routes[BUCKETS];  // chained hash table keyed by (from, to)
} UndergroundSystem;

// FNV-1a over both names, with a separator byte between them so that the boundary counts.
static unsigned int routeBucket(const char* from, const char* to) {
    unsigned int h = 2166136261u;
    for (const char* p = from; *p; p++) h = (h ^ (unsigned char)*p) * 16777619u;
    h = (h ^ '>') * 16777619u;
    for (const char* p = to; *p; p++) h = (h ^ (unsigned char)*p) * 16777619u;
    return h & (BUCKETS - 1);
}

static Route* findRoute(UndergroundSystem* obj, const char* from, const char* to) {
    for (Route* r = obj->routes[routeBucket(from, to)]; r; r = r->next) {
        if (strcmp(r->from, from) == 0 && strcmp(r->to, to) == 0) return r;
    }
    return NULL;
}

UndergroundSystem* undergroundSystemCreate(void) {
    return calloc(1, sizeof(UndergroundSystem));
}

void undergroundSystemCheckIn(UndergroundSystem* obj, int id, char* stationName, int t) {
    OpenTrip* trip = malloc(sizeof(OpenTrip));
    trip->id = id;
    strcpy(trip->from, stationName);
    trip->at = t;
    trip->next = obj->open[id & (BUCKETS - 1)];
    obj->open[id & (BUCKETS - 1)] = trip;
}

void undergroundSystemCheckOut(UndergroundSystem* obj, int id, char* stationName, int t) {
    // Unlink the passenger's open trip: walking the links makes the first entry no special case.
    OpenTrip** link = &obj->open[id & (BUCKETS - 1)];
    while ((*link)->id != id) link = &(*link)->next;
    OpenTrip* trip = *link;
    *link = trip->next;

    Route* route = findRoute(obj, trip->from, stationName);
    if (!route) {
        route = calloc(1, sizeof(Route));
        strcpy(route->from, trip->from);
        strcpy(route->to, stationName);
        unsigned int b = routeBucket(trip->from, stationName);
        route->next = obj->routes[b];
        obj->routes[b] = route;
    }
    route->total += t - trip->at;
    route->count++;
    free(trip);
}

double undergroundSystemGetAverageTime(UndergroundSystem* obj, char* startStation, char* endStation) {
    Route* route = findRoute(obj, startStation, endStation);
    return (double)route->total / route->count;
}

void undergroundSystemFree(UndergroundSystem* obj) {
    for (int b = 0; b < BUCKETS; b++) {
        for (OpenTrip* trip = obj->open[b]; trip;) {
            OpenTrip* next = trip->next;
            free(trip);
            trip = next;
        }
        for (Route* route = obj->routes[b]; route;) {
            Route* next = route->next;
            free(route);
            route = next;
        }
    }
    free(obj);
}
