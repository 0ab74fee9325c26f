bool canReach(char* s, int minJump, int maxJump) {
    int n = strlen(s);
    bool* reachable = calloc(n, sizeof(bool));
    reachable[0] = true;
    int window = 0; // reachable stones in [i - maxJump, i - minJump]
    for (int i = 1; i < n; i++) {
        if (i - minJump >= 0 && reachable[i - minJump]) window++; // enters on the right
        if (i - maxJump - 1 >= 0 && reachable[i - maxJump - 1]) window--; // leaves on the left
        reachable[i] = s[i] == '0' && window > 0;
    }
    bool answer = reachable[n - 1];
    free(reachable);
    return answer;
}
