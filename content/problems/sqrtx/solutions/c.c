int mySqrt(int x) {
    // long long: g * g starts near x * x, far above 2^31 - 1.
    long long g = x;
    // Guesses fall from above and stop at floor(sqrt(x)).
    while (g * g > x) {
        g = (g + x / g) / 2;
    }
    return (int)g;
}
