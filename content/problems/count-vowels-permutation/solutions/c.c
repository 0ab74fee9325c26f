#define VOWEL_MOD 1000000007LL

// z = x * y for 5 x 5 matrices; each product is below 10^18, so reduce after every term
static void multiply(long long x[5][5], long long y[5][5], long long z[5][5]) {
    long long result[5][5] = {{0}};
    for (int r = 0; r < 5; r++)
        for (int c = 0; c < 5; c++)
            for (int k = 0; k < 5; k++) result[r][c] = (result[r][c] + x[r][k] * y[k][c]) % VOWEL_MOD;
    memcpy(z, result, sizeof(result));
}

int countVowelPermutation(int n) {
    // t[w][v] = 1 when vowel w may follow vowel v (order a, e, i, o, u)
    long long t[5][5] = {
        {0, 1, 1, 0, 1},
        {1, 0, 1, 0, 0},
        {0, 1, 0, 1, 0},
        {0, 0, 1, 0, 0},
        {0, 0, 1, 1, 0},
    };
    long long power[5][5] = {{0}};
    for (int r = 0; r < 5; r++) power[r][r] = 1;
    for (int exponent = n - 1; exponent > 0; exponent >>= 1) {
        if (exponent & 1) multiply(power, t, power);
        multiply(t, t, t);
    }
    long long total = 0;
    for (int r = 0; r < 5; r++)
        for (int c = 0; c < 5; c++) total = (total + power[r][c]) % VOWEL_MOD;
    return (int)total;
}
