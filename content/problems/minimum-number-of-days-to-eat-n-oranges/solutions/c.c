// A small open-addressing memo: only O(log^2 n) amounts (a few hundred) are ever stored.
#define MEMO_SIZE 4096

typedef struct {
    int key[MEMO_SIZE];
    int value[MEMO_SIZE];
    bool used[MEMO_SIZE];
} Memo;

static int* memoSlot(Memo* memo, int m, bool* found) {
    unsigned slot = ((unsigned)m * 2654435761u) % MEMO_SIZE;
    while (memo->used[slot] && memo->key[slot] != m) slot = (slot + 1) % MEMO_SIZE;
    *found = memo->used[slot];
    memo->used[slot] = true;
    memo->key[slot] = m;
    return &memo->value[slot];
}

static int days(Memo* memo, int m) {
    if (m <= 1) return m;
    bool found;
    int* slot = memoSlot(memo, m, &found);
    if (found) return *slot;
    // Eat m % 2 singles and halve, or m % 3 singles and keep a third.
    int halve = m % 2 + days(memo, m / 2);
    int third = m % 3 + days(memo, m / 3);
    int best = 1 + (halve < third ? halve : third);
    *slot = best; // the slot was reserved for m above, so the recursive calls left it alone
    return best;
}

int minDays(int n) {
    Memo* memo = calloc(1, sizeof(Memo));
    int answer = days(memo, n);
    free(memo);
    return answer;
}
