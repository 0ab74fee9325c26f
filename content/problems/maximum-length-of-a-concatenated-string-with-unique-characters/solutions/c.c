typedef struct {
    int masks[16], lengths[16], room[17]; // room[i]: total length of the strings from i on
    int count, best;
} Search;

static void choose(Search* s, int i, int used, int length) {
    if (length > s->best) s->best = length;
    int reach = length + s->room[i] < 26 ? length + s->room[i] : 26;
    if (i == s->count || reach <= s->best) return; // nothing below can beat best
    if (!(used & s->masks[i])) choose(s, i + 1, used | s->masks[i], length + s->lengths[i]);
    choose(s, i + 1, used, length);
}

int maxLength(char** arr, int arrSize) {
    Search s = {.count = 0, .best = 0};
    for (int w = 0; w < arrSize; w++) {
        int mask = 0, length = (int)strlen(arr[w]);
        for (int j = 0; j < length; j++) mask |= 1 << (arr[w][j] - 'a');
        // A string that repeats a letter has fewer bits than letters: never usable.
        if (__builtin_popcount(mask) == length) {
            s.masks[s.count] = mask;
            s.lengths[s.count++] = length;
        }
    }
    s.room[s.count] = 0;
    for (int i = s.count - 1; i >= 0; i--) s.room[i] = s.room[i + 1] + s.lengths[i];
    choose(&s, 0, 0, 0);
    return s.best;
}
