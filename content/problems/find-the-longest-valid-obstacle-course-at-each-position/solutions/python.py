class Solution:
    def longestObstacleCourseAtEachPosition(self, obstacles: List[int]) -> List[int]:
        # tails[k]: the lowest last obstacle of any course of length k + 1 so far; it never decreases.
        tails = []
        answer = []
        for height in obstacles:
            # Equal heights may follow each other, so look past them with bisect_right.
            k = bisect_right(tails, height)
            if k == len(tails):
                tails.append(height)
            else:
                tails[k] = height
            answer.append(k + 1)
        return answer
