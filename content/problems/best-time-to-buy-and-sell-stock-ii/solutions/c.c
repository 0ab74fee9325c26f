int maxProfit(int* prices, int pricesSize) {
    // Every rise from one day to the next can be a trade of its own.
    int profit = 0; // at most (3 * 10^4 - 1) * 10^4, well inside an int
    for (int i = 1; i < pricesSize; i++) {
        if (prices[i] > prices[i - 1]) profit += prices[i] - prices[i - 1];
    }
    return profit;
}
