class Solution:
    def longestDiverseString(self, a: int, b: int, c: int) -> str:
        heap = [(-n, letter) for n, letter in ((a, "a"), (b, "b"), (c, "c")) if n > 0]
        heapify(heap)
        result = []
        while heap:
            n, letter = heappop(heap)
            if len(result) >= 2 and result[-1] == result[-2] == letter:
                # A third copy in a row is not allowed: use the next most plentiful letter once instead.
                if not heap:
                    break
                n2, other = heappop(heap)
                result.append(other)
                if n2 + 1 < 0:
                    heappush(heap, (n2 + 1, other))
                heappush(heap, (n, letter))
            else:
                result.append(letter)
                if n + 1 < 0:
                    heappush(heap, (n + 1, letter))
        return "".join(result)
