class Solution:
    def largestNumber(self, nums: List[int]) -> str:
        words = [str(x) for x in nums]
        # a goes first when a + b reads larger than b + a.
        words.sort(key=cmp_to_key(lambda a, b: -1 if a + b > b + a else (1 if a + b < b + a else 0)))
        joined = "".join(words)
        return "0" if joined[0] == "0" else joined
