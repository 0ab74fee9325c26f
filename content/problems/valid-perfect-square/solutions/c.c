bool isPerfectSquare(int num) {
    // long long: x * x is far above 2^31 - 1 while x is still large.
    long long x = num;
    // Guesses fall from above and stop at the integer square root.
    while (x * x > num) {
        x = (x + num / x) / 2;
    }
    return x * x == num;
}
