class Solution:
    def wordPattern(self, pattern: str, s: str) -> bool:
        words = s.split()
        if len(words) != len(pattern):
            return False
        # A one-to-one match has as many distinct pairs as distinct letters and distinct words.
        return len(set(pattern)) == len(set(words)) == len(set(zip(pattern, words)))
