int countOdds(int low, int high) {
    // [0, x] holds (x + 1) / 2 odd numbers; remove the ones below low
    return (high + 1) / 2 - low / 2;
}
