double myPow(double x, int n) {
    long long m = n; // -2^31 has no positive 32-bit counterpart
    if (m < 0) {
        x = 1 / x;
        m = -m;
    }
    double result = 1.0;
    for (; m > 0; m >>= 1) {
        if (m & 1) result *= x; // this bit's power of x belongs to the product
        x *= x;
    }
    return result;
}
