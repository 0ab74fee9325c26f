class Solution:
    def validateStackSequences(self, pushed: List[int], popped: List[int]) -> bool:
        stack = []
        next_pop = 0
        for value in pushed:
            stack.append(value)
            # Pop greedily whenever the top is the next value to come off.
            while stack and stack[-1] == popped[next_pop]:
                stack.pop()
                next_pop += 1
        return not stack
