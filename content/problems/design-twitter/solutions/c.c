// User ids run from 1 to 500, so users index plain arrays and follows is a matrix.
#define MAX_USERS 501
#define FEED_SIZE 10

typedef struct {
    int time;
    int tweet;
} Post;

typedef struct {
    Post* items; // oldest first
    int size;
    int capacity;
} PostList;

typedef struct {
    int time; // grows with every post, so larger means newer
    PostList posts[MAX_USERS];
    bool follows[MAX_USERS][MAX_USERS];
} Twitter;

// The newest post of one user not yet taken into the feed.
typedef struct {
    int time;
    int tweet;
    int user;
    // Position in that user's posts list, so the next older post sits at index - 1.
    int index;
} FeedEntry;

static void swapEntries(FeedEntry* a, FeedEntry* b) {
    FeedEntry t = *a;
    *a = *b;
    *b = t;
}

static void heapPush(FeedEntry* heap, int* size, FeedEntry entry) {
    int i = (*size)++;
    heap[i] = entry;
    // Max-heap on time: an entry rises while its parent is older.
    while (i > 0 && heap[(i - 1) / 2].time < heap[i].time) {
        swapEntries(&heap[i], &heap[(i - 1) / 2]);
        i = (i - 1) / 2;
    }
}

static FeedEntry heapPop(FeedEntry* heap, int* size) {
    FeedEntry root = heap[0];
    // The last entry moves to the root and sinks toward the newer child.
    heap[0] = heap[--(*size)];
    int i = 0;
    for (;;) {
        int newest = i, left = 2 * i + 1, right = left + 1;
        if (left < *size && heap[left].time > heap[newest].time) newest = left;
        if (right < *size && heap[right].time > heap[newest].time) newest = right;
        if (newest == i) break;
        swapEntries(&heap[i], &heap[newest]);
        i = newest;
    }
    return root;
}

Twitter* twitterCreate() {
    return calloc(1, sizeof(Twitter));
}

void twitterPostTweet(Twitter* obj, int userId, int tweetId) {
    PostList* list = &obj->posts[userId];
    if (list->size == list->capacity) {
        list->capacity = list->capacity ? list->capacity * 2 : 8;
        list->items = realloc(list->items, sizeof(Post) * list->capacity);
    }
    // A user's list starts at 8 slots and doubles when full. Posts are only appended, so each list
    // stays sorted oldest first.
    list->items[list->size++] = (Post){obj->time++, tweetId};
}

int* twitterGetNewsFeed(Twitter* obj, int userId, int* retSize) {
    // The heap holds at most one entry per user, since each pop is followed by at most one push
    // for the same user, so MAX_USERS slots suffice.
    FeedEntry heap[MAX_USERS];
    int heapSize = 0;
    for (int user = 1; user < MAX_USERS; user++) {
        // The user's own posts join the feed along with those of every followee.
        if (user != userId && !obj->follows[userId][user]) continue;
        PostList* list = &obj->posts[user];
        if (list->size == 0) continue;
        Post last = list->items[list->size - 1];
        heapPush(heap, &heapSize, (FeedEntry){last.time, last.tweet, user, list->size - 1});
    }
    int* feed = malloc(sizeof(int) * FEED_SIZE);
    *retSize = 0;
    // A k-way merge of the users' newest-first lists. Each pop yields the newest remaining post
    // overall, and that user's next older post takes its place.
    while (heapSize > 0 && *retSize < FEED_SIZE) {
        FeedEntry top = heapPop(heap, &heapSize);
        feed[(*retSize)++] = top.tweet;
        if (top.index > 0) {
            Post older = obj->posts[top.user].items[top.index - 1];
            heapPush(heap, &heapSize, (FeedEntry){older.time, older.tweet, top.user, top.index - 1});
        }
    }
    // The caller owns the feed, which holds *retSize ids, newest first.
    return feed;
}

void twitterFollow(Twitter* obj, int followerId, int followeeId) {
    obj->follows[followerId][followeeId] = true;
}

void twitterUnfollow(Twitter* obj, int followerId, int followeeId) {
    obj->follows[followerId][followeeId] = false;
}

void twitterFree(Twitter* obj) {
    // Users who never posted still have items NULL from calloc, which free accepts.
    for (int user = 0; user < MAX_USERS; user++) free(obj->posts[user].items);
    free(obj);
}
