class Solution:
    def distinctNames(self, ideas: List[str]) -> int:
        # Group the endings (everything after the first letter) by first letter.
        endings = defaultdict(set)
        for idea in ideas:
            endings[idea[0]].add(idea[1:])
        letters = list(endings)
        total = 0
        for i, a in enumerate(letters):
            for b in letters[i + 1:]:
                shared = len(endings[a] & endings[b])
                # An ending that follows both letters would recreate an existing idea.
                total += 2 * (len(endings[a]) - shared) * (len(endings[b]) - shared)
        return total
