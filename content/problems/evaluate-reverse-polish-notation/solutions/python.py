class Solution:
    def evalRPN(self, tokens: List[str]) -> int:
        stack = []
        for token in tokens:
            if token in ("+", "-", "*", "/"):
                right = stack.pop()
                left = stack.pop()
                if token == "+":
                    stack.append(left + right)
                elif token == "-":
                    stack.append(left - right)
                elif token == "*":
                    stack.append(left * right)
                else:
                    # Python's // rounds down; truncate toward zero instead.
                    quotient = abs(left) // abs(right)
                    stack.append(quotient if (left < 0) == (right < 0) else -quotient)
            else:
                stack.append(int(token))
        return stack[-1]
