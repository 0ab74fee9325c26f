def insert(intervals, new_interval)
  start, finish = new_interval
  # The ends rise along with the starts (the intervals are disjoint), so both tests switch once.
  left = intervals.bsearch_index { |(_, e)| e >= start } || intervals.size    # first block not ending before start
  right = intervals.bsearch_index { |(s, _)| s > finish } || intervals.size   # first block starting after finish
  if left < right
    start = [start, intervals[left][0]].min
    finish = [finish, intervals[right - 1][1]].max
  end
  intervals[0...left] + [[start, finish]] + intervals[right..]
end
