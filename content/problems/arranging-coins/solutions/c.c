int arrangeCoins(int n) {
    // (2k + 1)^2 <= 8n + 1, solved for k; 8.0 * n keeps 8n from overflowing an int.
    long long k = (long long)((sqrt(8.0 * n + 1) - 1) / 2);
    // Guard against a rounded square root.
    while (k * (k + 1) / 2 > n) k--;
    while ((k + 1) * (k + 2) / 2 <= n) k++;
    return (int)k;
}
