class Solution:
    def networkDelayTime(self, times: List[List[int]], n: int, k: int) -> int:
        out = defaultdict(list)
        for u, v, w in times:
            out[u].append((v, w))
        # Dijkstra: a node's time is final when it is first taken from the heap.
        arrival = {}
        heap = [(0, k)]
        while heap:
            t, node = heapq.heappop(heap)
            if node in arrival:
                continue
            arrival[node] = t
            for nxt, w in out[node]:
                if nxt not in arrival:
                    heapq.heappush(heap, (t + w, nxt))
        return max(arrival.values()) if len(arrival) == n else -1
