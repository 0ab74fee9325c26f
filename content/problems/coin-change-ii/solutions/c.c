int change(int amount, int* coins, int coinsSize) {
    /* unsigned wraps safely, and only in cells that cannot reach the target */
    unsigned* ways = calloc(amount + 1, sizeof(unsigned));
    ways[0] = 1; /* one way to pay nothing */
    for (int i = 0; i < coinsSize; i++) {
        /* ascending x lets ways[x - c] already use coins[i] again */
        for (int x = coins[i]; x <= amount; x++) {
            ways[x] += ways[x - coins[i]];
        }
    }
    int answer = (int)ways[amount];
    free(ways);
    return answer;
}
