class Solution:
    def maxScore(self, nums: List[int]) -> int:
        m = len(nums)
        pair_gcd = [[gcd(a, b) for b in nums] for a in nums]

        @lru_cache(maxsize=None)
        def best(used: int) -> int:
            # The round number follows from how many elements the mask has used.
            round_no = bin(used).count("1") // 2 + 1
            if round_no > m // 2:
                return 0
            # The lowest unused element must be paired in some round; pair it now with every choice.
            first = next(i for i in range(m) if not used >> i & 1)
            result = 0
            for j in range(first + 1, m):
                if not used >> j & 1:
                    score = round_no * pair_gcd[first][j] + best(used | 1 << first | 1 << j)
                    result = max(result, score)
            return result

        return best(0)
