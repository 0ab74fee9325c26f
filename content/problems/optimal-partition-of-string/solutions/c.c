int partitionString(char* s) {
    int pieces = 1;
    unsigned int mask = 0; // bit c is set when letter c is in the current piece
    for (const char* p = s; *p != '\0'; p++) {
        unsigned int bit = 1u << (*p - 'a');
        if (mask & bit) {
            // The letter would repeat: close the piece; the letter opens the next one.
            pieces++;
            mask = 0;
        }
        mask |= bit;
    }
    return pieces;
}
