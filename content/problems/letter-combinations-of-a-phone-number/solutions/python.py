KEYPAD = {"2": "abc", "3": "def", "4": "ghi", "5": "jkl", "6": "mno", "7": "pqrs", "8": "tuv", "9": "wxyz"}


class Solution:
    def letterCombinations(self, digits: str) -> List[str]:
        if not digits:
            return []
        result = []

        def spell(i: int, prefix: str) -> None:
            if i == len(digits):
                result.append(prefix)
                return
            for letter in KEYPAD[digits[i]]:
                spell(i + 1, prefix + letter)

        spell(0, "")
        return result
