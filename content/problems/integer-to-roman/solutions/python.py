class Solution:
    def intToRoman(self, num: int) -> str:
        # Greedy from the largest value, with the subtracting pairs listed as values of their own.
        values = [
            (1000, "M"), (900, "CM"), (500, "D"), (400, "CD"),
            (100, "C"), (90, "XC"), (50, "L"), (40, "XL"),
            (10, "X"), (9, "IX"), (5, "V"), (4, "IV"), (1, "I"),
        ]
        parts = []
        for value, symbol in values:
            count, num = divmod(num, value)
            parts.append(symbol * count)
        return "".join(parts)
