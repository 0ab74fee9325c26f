// A small chained hash set of the window's values. The entry of index i lives in slot
// i % slots, which index i - slots used before it left the window, so nothing is
// allocated inside the loop.
typedef struct {
    int value;
    int next;  // next slot in the same bucket, or -1
} Entry;

static unsigned bucketOf(int value, unsigned mask) {
    return ((unsigned)value * 2654435761u) & mask;
}

bool containsNearbyDuplicate(int* nums, int numsSize, int k) {
    int slots = k + 1 < numsSize ? k + 1 : numsSize;  // the window never holds more
    unsigned buckets = 1;
    while (buckets < 2u * (unsigned)slots) buckets <<= 1;
    int* head = malloc(buckets * sizeof(int));
    for (unsigned b = 0; b < buckets; b++) head[b] = -1;
    Entry* entries = malloc(slots * sizeof(Entry));

    bool found = false;
    for (int i = 0; i < numsSize && !found; i++) {
        unsigned b = bucketOf(nums[i], buckets - 1);
        for (int e = head[b]; e != -1; e = entries[e].next) {
            if (entries[e].value == nums[i]) found = true;
        }
        if (found) break;
        int slot = i % slots;
        entries[slot].value = nums[i];
        entries[slot].next = head[b];
        head[b] = slot;
        if (i >= k) {
            // Index i - k is too far from every later index: unlink its entry.
            int gone = (i - k) % slots;
            int* link = &head[bucketOf(nums[i - k], buckets - 1)];
            while (*link != gone) link = &entries[*link].next;
            *link = entries[gone].next;
        }
    }
    free(head);
    free(entries);
    return found;
}
