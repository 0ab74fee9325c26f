class Solution:
    def ladderLength(self, beginWord: str, endWord: str, wordList: List[str]) -> int:
        words = set(wordList)
        if endWord not in words:
            return 0
        # Words that differ in one position share a pattern with "*" there: "cold" and "cord" share "co*d".
        # Group the dictionary by those patterns.
        by_pattern = defaultdict(list)
        for word in words:
            for i in range(len(word)):
                by_pattern[word[:i] + "*" + word[i + 1:]].append(word)
        seen = {beginWord}
        queue = deque([(beginWord, 1)])
        while queue:
            word, length = queue.popleft()
            if word == endWord:
                return length
            for i in range(len(word)):
                pattern = word[:i] + "*" + word[i + 1:]
                for nxt in by_pattern.pop(pattern, []):  # each pattern needs expanding only once
                    if nxt not in seen:
                        seen.add(nxt)
                        queue.append((nxt, length + 1))
        return 0
