static int symbolValue(char symbol) {
    switch (symbol) {
        case 'I': return 1;
        case 'V': return 5;
        case 'X': return 10;
        case 'L': return 50;
        case 'C': return 100;
        case 'D': return 500;
        case 'M': return 1000;
        default: return 0; // the terminating '\0'
    }
}

int romanToInt(char* s) {
    int total = 0;
    for (int i = 0; s[i] != '\0'; i++) {
        int v = symbolValue(s[i]);
        // a symbol smaller than its right neighbour is the first half of a subtracting pair;
        // after the last symbol comes '\0', worth 0, so the last one always adds
        if (v < symbolValue(s[i + 1])) total -= v;
        else total += v;
    }
    return total;
}
