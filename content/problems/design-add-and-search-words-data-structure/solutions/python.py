class WordDictionary:
    def __init__(self):
        self.children = {}
        self.is_word = False

    def addWord(self, word: str) -> None:
        node = self
        for letter in word:
            if letter not in node.children:
                node.children[letter] = WordDictionary()
            node = node.children[letter]
        node.is_word = True

    def search(self, word: str) -> bool:
        def matches(node, i):
            if i == len(word):
                return node.is_word
            if word[i] == ".":
                # A dot may follow any child, so try them all.
                return any(matches(child, i + 1) for child in node.children.values())
            child = node.children.get(word[i])
            return child is not None and matches(child, i + 1)

        return matches(self, 0)
