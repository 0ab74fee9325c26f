char* findDifferentBinaryString(char** nums, int numsSize) {
    char* answer = malloc(numsSize + 1);
    for (int i = 0; i < numsSize; i++) {
        // Character i differs from nums[i][i], so the answer equals no code of nums.
        answer[i] = nums[i][i] == '0' ? '1' : '0';
    }
    answer[numsSize] = '\0';
    return answer;
}
