bool mergeTriplets(int** triplets, int tripletsSize, int* tripletsColSize, int* target, int targetSize) {
    int mix[3] = {0, 0, 0};
    for (int i = 0; i < tripletsSize; i++) {
        const int* t = triplets[i];
        // a recipe above the target anywhere can never be mixed in
        if (t[0] > target[0] || t[1] > target[1] || t[2] > target[2]) continue;
        for (int k = 0; k < 3; k++) {
            if (t[k] > mix[k]) mix[k] = t[k];
        }
    }
    return mix[0] == target[0] && mix[1] == target[1] && mix[2] == target[2];
}
