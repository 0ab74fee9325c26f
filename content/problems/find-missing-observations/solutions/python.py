class Solution:
    def missingRolls(self, rolls: List[int], mean: int, n: int) -> List[int]:
        missing = mean * (n + len(rolls)) - sum(rolls)
        if not n <= missing <= 6 * n:
            return []
        # Spread the missing total as evenly as possible: some rolls get one more than the others.
        base, extra = divmod(missing, n)
        return [base + 1] * extra + [base] * (n - extra)
