int maxScore(int* cardPoints, int cardPointsSize, int k) {
    int total = 0;
    for (int i = 0; i < k; i++) total += cardPoints[i];
    int best = total;
    for (int i = 1; i <= k; i++) {
        // give back the last front card, take one more from the back
        total += cardPoints[cardPointsSize - i] - cardPoints[k - i];
        if (total > best) best = total;
    }
    return best;
}
