class Solution:
    def removeDuplicates(self, s: str, k: int) -> str:
        runs = []  # [character, length] of each run still standing
        for ch in s:
            if runs and runs[-1][0] == ch:
                runs[-1][1] += 1
                if runs[-1][1] == k:
                    runs.pop()  # the run collapses; its neighbours now touch
            else:
                runs.append([ch, 1])
        return "".join(ch * count for ch, count in runs)
