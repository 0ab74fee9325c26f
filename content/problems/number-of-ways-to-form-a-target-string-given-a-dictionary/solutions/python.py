class Solution:
    def numWays(self, words: List[str], target: str) -> int:
        MOD = 10**9 + 7
        columns = len(words[0])
        # in_column[c][letter]: how many words have that letter at index c.
        in_column = [Counter(word[c] for word in words) for c in range(columns)]
        # ways[i]: ways to form target[:i] with the columns seen so far.
        ways = [1] + [0] * len(target)
        for c in range(columns):
            # Backwards, so column c supplies at most one letter of target.
            for i in range(min(c + 1, len(target)), 0, -1):
                ways[i] = (ways[i] + ways[i - 1] * in_column[c][target[i - 1]]) % MOD
        return ways[len(target)]
