def can_attend_meetings(intervals)
  # In start order a clash can only show between neighbours; back-to-back is fine.
  intervals.sort_by(&:first).each_cons(2).all? { |before, after| before[1] <= after[0] }
end
