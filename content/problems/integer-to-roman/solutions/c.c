char* intToRoman(int num) {
    // the subtracting pairs are listed as values of their own
    static const int values[] = {1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
    static const char* symbols[] = {"M", "CM", "D", "CD", "C", "XC", "L", "XL", "X", "IX", "V", "IV", "I"};
    char* roman = malloc(16); // the longest numeral up to 3999 has 15 symbols
    int len = 0;
    for (int k = 0; k < 13; k++) {
        while (num >= values[k]) {
            size_t n = strlen(symbols[k]);
            memcpy(roman + len, symbols[k], n);
            len += (int) n;
            num -= values[k];
        }
    }
    roman[len] = '\0';
    return roman;
}
