class Solution:
    def findWords(self, board: List[List[str]], words: List[str]) -> List[str]:
        # A trie of the words: every node is a dict of children, and "$" holds the word ending there.
        trie = {}
        for word in words:
            node = trie
            for letter in word:
                node = node.setdefault(letter, {})
            node["$"] = word

        rows, cols = len(board), len(board[0])
        found = []

        def explore(r, c, parent):
            letter = board[r][c]
            node = parent[letter]
            if "$" in node:
                found.append(node.pop("$"))  # popping reports each word once
            board[r][c] = "#"  # mark the cell as used on the current path
            for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nr, nc = r + dr, c + dc
                if 0 <= nr < rows and 0 <= nc < cols and board[nr][nc] in node:
                    explore(nr, nc, node)
            board[r][c] = letter
            if not node:
                parent.pop(letter)  # prune branches whose words have all been found

        for r in range(rows):
            for c in range(cols):
                if board[r][c] in trie:
                    explore(r, c, trie)
        return found
