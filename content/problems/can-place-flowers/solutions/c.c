bool canPlaceFlowers(int* flowerbed, int flowerbedSize, int n) {
    int planted = 0;
    int empty = 1;  // length of the current empty run, counting a pretend pot before the row
    for (int i = 0; i < flowerbedSize; i++) {
        if (flowerbed[i] == 0) {
            empty++;
        } else {
            planted += (empty - 1) / 2;  // a run between two flowers fits (L - 1) / 2
            empty = 0;
        }
    }
    planted += empty / 2;  // the pretend pot after the row closes the last run
    return planted >= n;
}
