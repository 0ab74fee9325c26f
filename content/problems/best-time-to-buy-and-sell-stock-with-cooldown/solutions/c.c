int maxProfit(int* prices, int pricesSize) {
    int holding = -prices[0], sold = 0, free_ = 0; /* day 0: buy or do nothing */
    for (int i = 1; i < pricesSize; i++) {
        int p = prices[i];
        int newHolding = holding > free_ - p ? holding : free_ - p; /* never buy straight after a sale */
        int newSold = holding + p;
        free_ = free_ > sold ? free_ : sold;
        holding = newHolding;
        sold = newSold;
    }
    return sold > free_ ? sold : free_;
}
