char* predictPartyVictory(char* senate) {
    int n = strlen(senate);
    // each party's queue of turn numbers; a member who acts rejoins n later,
    // and there are at most n such returns before one queue runs dry
    int* radiant = malloc(2 * n * sizeof(int));
    int* dire = malloc(2 * n * sizeof(int));
    int rHead = 0, rTail = 0, dHead = 0, dTail = 0;
    for (int i = 0; i < n; i++) {
        if (senate[i] == 'R') radiant[rTail++] = i;
        else dire[dTail++] = i;
    }
    while (rHead < rTail && dHead < dTail) {
        int r = radiant[rHead++], d = dire[dHead++];
        // the earlier turn silences the other and acts again next round
        if (r < d) radiant[rTail++] = r + n;
        else dire[dTail++] = d + n;
    }
    bool radiantWins = rHead < rTail;
    free(radiant);
    free(dire);
    return radiantWins ? "Radiant" : "Dire";
}
