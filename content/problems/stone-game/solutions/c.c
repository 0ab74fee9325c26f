bool stoneGame(int* piles, int pilesSize) {
    /* even piles and an odd total: the first player can always take every pile of one index parity */
    (void)piles;
    (void)pilesSize;
    return true;
}
