class Solution:
    def multiply(self, num1: str, num2: str) -> str:
        # Digit i of num1 times digit j of num2 (both counted from the right) lands in place i + j.
        places = [0] * (len(num1) + len(num2))
        for i, a in enumerate(reversed(num1)):
            for j, b in enumerate(reversed(num2)):
                places[i + j] += (ord(a) - 48) * (ord(b) - 48)
        # Carry from the lowest place upwards.
        for k in range(len(places) - 1):
            places[k + 1] += places[k] // 10
            places[k] %= 10
        while len(places) > 1 and places[-1] == 0:
            places.pop()
        return "".join(str(d) for d in reversed(places))
