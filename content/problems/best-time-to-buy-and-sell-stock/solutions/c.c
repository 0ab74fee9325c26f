int maxProfit(int* prices, int pricesSize) {
    int buy = 0, best = 0;
    for (int sell = 1; sell < pricesSize; sell++) {
        if (prices[sell] < prices[buy]) {
            // A new low: every later sale earns more against this day than against the old one.
            buy = sell;
        } else if (prices[sell] - prices[buy] > best) {
            best = prices[sell] - prices[buy];
        }
    }
    return best;
}
