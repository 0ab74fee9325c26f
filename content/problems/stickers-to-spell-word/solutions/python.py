class Solution:
    def minStickers(self, stickers: List[str], target: str) -> int:
        sticker_counts = [Counter(s) for s in stickers]

        @lru_cache(maxsize=None)
        def fewest(rest: str) -> float:
            # rest: the letters still needed, sorted, so that equal needs share one memo entry.
            if not rest:
                return 0
            need = Counter(rest)
            best = inf
            for counts in sticker_counts:
                # Some sticker must supply rest[0]; trying only those avoids counting the same set twice.
                if rest[0] not in counts:
                    continue
                left = "".join(ch * (n - counts[ch]) for ch, n in sorted(need.items()) if n > counts[ch])
                best = min(best, 1 + fewest(left))
            return best

        answer = fewest("".join(sorted(target)))
        return -1 if answer == inf else answer
