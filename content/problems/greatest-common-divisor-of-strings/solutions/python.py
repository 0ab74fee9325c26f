class Solution:
    def gcdOfStrings(self, str1: str, str2: str) -> str:
        # Both are repeats of one piece exactly when the order of concatenation does not matter;
        # the longest such piece then has the gcd of the two lengths.
        if str1 + str2 != str2 + str1:
            return ""
        return str1[: gcd(len(str1), len(str2))]
