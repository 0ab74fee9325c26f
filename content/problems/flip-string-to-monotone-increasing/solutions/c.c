int minFlipsMonoIncr(char* s) {
    // flips: fewest flips that make the prefix monotone; ones: the 1s in that prefix
    int flips = 0, ones = 0;
    for (const char* c = s; *c; c++) {
        if (*c == '1') {
            ones++; // a 1 may always end a monotone prefix
        } else if (flips + 1 < ones) {
            flips = flips + 1; // flip this 0 to 1
        } else {
            flips = ones; // keep this 0 and flip every 1 before it
        }
    }
    return flips;
}
