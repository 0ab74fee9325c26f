class Solution:
    def findAllConcatenatedWordsInADict(self, words: List[str]) -> List[str]:
        known = set(words)

        def is_compound(word: str) -> bool:
            # splits[i]: word[:i] is a run of listed words; the whole word may not count as its own part.
            n = len(word)
            splits = [True] + [False] * n
            for end in range(1, n + 1):
                start_from = 1 if end == n else 0
                splits[end] = any(splits[start] and word[start:end] in known for start in range(start_from, end))
            return splits[n]

        return [word for word in words if is_compound(word)]
