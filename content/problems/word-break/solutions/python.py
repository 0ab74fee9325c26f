class Solution:
    def wordBreak(self, s: str, wordDict: List[str]) -> bool:
        words = set(wordDict)
        lengths = {len(w) for w in words}
        # splits[i]: the prefix s[:i] can be split into dictionary words.
        splits = [True] + [False] * len(s)
        for end in range(1, len(s) + 1):
            splits[end] = any(size <= end and splits[end - size] and s[end - size:end] in words for size in lengths)
        return splits[len(s)]
