class Solution:
    def isAlienSorted(self, words: List[str], order: str) -> bool:
        rank = {letter: i for i, letter in enumerate(order)}
        # Rewriting every word as its list of ranks lets Python compare words the alien way.
        keys = [[rank[letter] for letter in word] for word in words]
        return all(keys[i] <= keys[i + 1] for i in range(len(keys) - 1))
