class Solution:
    def reorganizeString(self, s: str) -> str:
        # Greedy: always place the most frequent letter that differs from the one just placed.
        heap = [(-count, letter) for letter, count in Counter(s).items()]
        heapify(heap)
        result = []
        held = None  # the letter placed last, kept out of the heap for one step
        while heap:
            count, letter = heappop(heap)
            result.append(letter)
            if held:
                heappush(heap, held)
            held = (count + 1, letter) if count + 1 < 0 else None
        return "" if held else "".join(result)
