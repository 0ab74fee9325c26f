class Solution:
    def maxScore(self, nums: List[int]) -> int:
        m = len(nums)
        pair_gcd = [[gcd(a, b) for b in nums] for a in nums]
        everything = (1 << m) - 1

        @lru_cache(maxsize=None)
        def best(used: int) -> int:
            # used: a mask of the elements already removed; the round number follows from how many there are.
            if used == everything:
                return 0
            round_no = bin(used).count("1") // 2 + 1
            free = [i for i in range(m) if not used >> i & 1]
            # The round's multiplier depends on when a pair is taken, so every remaining pair is tried now.
            return max(
                round_no * pair_gcd[i][j] + best(used | 1 << i | 1 << j)
                for k, i in enumerate(free)
                for j in free[k + 1:]
            )

        return best(0)
