static int sign(int from, int to) {
    return (to > from) - (to < from);
}

int maxTurbulenceSize(int* arr, int arrSize) {
    int best = 1, run = 1;
    for (int i = 1; i < arrSize; i++) {
        int step = sign(arr[i - 1], arr[i]);
        if (step == 0) {
            run = 1;
        } else if (i >= 2 && step == -sign(arr[i - 2], arr[i - 1])) {
            run++; // the direction turned, so the stretch carries on
        } else {
            run = 2; // nothing before i - 1 can belong to a stretch through i
        }
        if (run > best) best = run;
    }
    return best;
}
