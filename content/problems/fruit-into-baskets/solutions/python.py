class Solution:
    def totalFruit(self, fruits: List[int]) -> int:
        basket = defaultdict(int)  # kind -> count in the window
        left = 0
        best = 0
        for right, kind in enumerate(fruits):
            basket[kind] += 1
            while len(basket) > 2:
                basket[fruits[left]] -= 1
                if basket[fruits[left]] == 0:
                    del basket[fruits[left]]
                left += 1
            best = max(best, right - left + 1)
        return best
