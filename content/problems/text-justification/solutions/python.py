class Solution:
    def fullJustify(self, words: List[str], maxWidth: int) -> List[str]:
        lines = []
        i = 0
        while i < len(words):
            # Take words while they fit with single spaces between them.
            j, width = i + 1, len(words[i])
            while j < len(words) and width + 1 + len(words[j]) <= maxWidth:
                width += 1 + len(words[j])
                j += 1
            line = words[i:j]
            if j == len(words) or len(line) == 1:
                lines.append(" ".join(line).ljust(maxWidth))
            else:
                gaps = len(line) - 1
                spaces = maxWidth - sum(len(w) for w in line)
                even, extra = divmod(spaces, gaps)
                text = ""
                for k, w in enumerate(line[:-1]):
                    text += w + " " * (even + (1 if k < extra else 0))
                lines.append(text + line[-1])
            i = j
        return lines
