int totalFruit(int* fruits, int fruitsSize) {
    int other = -1, last = -1;  // the window's two kinds; last is the kind of the previous crate
    int left = 0, tail = 0;     // tail is where the current run of last began
    int best = 0;
    for (int right = 0; right < fruitsSize; right++) {
        int kind = fruits[right];
        if (kind != last) {
            if (kind != other) left = tail;  // a third kind: only the final run of last can stay
            other = last;
            last = kind;
            tail = right;
        }
        if (right - left + 1 > best) best = right - left + 1;
    }
    return best;
}
