int minSwaps(char* s) {
    int open = 0;      // '[' read and still waiting for their ']'
    int unmatched = 0; // ']' that found nothing to close
    for (const char* p = s; *p; p++) {
        if (*p == '[') open++;
        else if (open > 0) open--;
        else unmatched++;
    }
    // One swap fixes two unmatched ']' at a time; an odd one left over needs a swap of its own.
    return (unmatched + 1) / 2;
}
