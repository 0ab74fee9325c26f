class Solution:
    def mergeTriplets(self, triplets: List[List[int]], target: List[int]) -> bool:
        # Only triplets that never exceed the target are safe to merge; check that
        # together they hit every position of the target exactly.
        matched = set()
        for t in triplets:
            if all(t[k] <= target[k] for k in range(3)):
                for k in range(3):
                    if t[k] == target[k]:
                        matched.add(k)
        return len(matched) == 3
