bool isUgly(int n) {
    if (n <= 0) return false;
    const int primes[] = {2, 3, 5};
    for (int i = 0; i < 3; i++) {
        while (n % primes[i] == 0) n /= primes[i];
    }
    // anything left over is made only of forbidden primes
    return n == 1;
}
