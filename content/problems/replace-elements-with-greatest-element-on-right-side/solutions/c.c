int* replaceElements(int* arr, int arrSize, int* returnSize) {
    int* result = malloc(arrSize * sizeof(int));
    int best = -1;  // largest value to the right of i
    for (int i = arrSize - 1; i >= 0; i--) {
        result[i] = best;
        if (arr[i] > best) best = arr[i];
    }
    *returnSize = arrSize;
    return result;
}
