class Solution:
    def alienOrder(self, words: List[str]) -> str:
        after = {letter: set() for word in words for letter in word}
        # Each neighbouring pair of words tells at most one thing: the first letters where they differ.
        for first, second in zip(words, words[1:]):
            for a, b in zip(first, second):
                if a != b:
                    after[a].add(b)
                    break
            else:
                if len(first) > len(second):
                    return ""  # a longer word stands before its own prefix
        # Kahn's topological sort; letters left over sit on a cycle.
        indegree = {letter: 0 for letter in after}
        for followers in after.values():
            for b in followers:
                indegree[b] += 1
        ready = deque(letter for letter, d in indegree.items() if d == 0)
        order = []
        while ready:
            letter = ready.popleft()
            order.append(letter)
            for b in sorted(after[letter]):  # sorted: a set's order changes from run to run
                indegree[b] -= 1
                if indegree[b] == 0:
                    ready.append(b)
        return "".join(order) if len(order) == len(after) else ""
