int reverse(int x) {
    int result = 0;
    while (x != 0) {
        int digit = x % 10; /* C rounds toward zero, so the digit has the sign of x */
        x /= 10;
        /* result * 10 + digit must stay within int: decide before computing it */
        if (result > INT_MAX / 10 || (result == INT_MAX / 10 && digit > 7)) return 0;
        if (result < INT_MIN / 10 || (result == INT_MIN / 10 && digit < -8)) return 0;
        result = result * 10 + digit;
    }
    return result;
}
