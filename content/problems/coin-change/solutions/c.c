/* Fills fewest[a], the fewest coins summing to a, from smaller amounts: each usable coin offers
   fewest[a - coin] + 1. */
int coinChange(int* coins, int coinsSize, int amount) {
    int* fewest = malloc(sizeof(int) * (amount + 1));
    fewest[0] = 0;
    for (int a = 1; a <= amount; a++) {
        fewest[a] = amount + 1; /* more coins than any real answer can use */
        for (int i = 0; i < coinsSize; i++) {
            if (coins[i] <= a && fewest[a - coins[i]] + 1 < fewest[a]) {
                fewest[a] = fewest[a - coins[i]] + 1;
            }
        }
    }
    /* Only unreachable amounts keep amount + 1; e.g. coins {2} and amount 3 leave fewest[3] = 4,
       so the result is -1. */
    int answer = fewest[amount] <= amount ? fewest[amount] : -1;
    free(fewest);
    return answer;
}
