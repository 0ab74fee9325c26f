def min_meeting_rooms(intervals)
  starts = intervals.map(&:first).sort
  ends = intervals.map(&:last).sort
  running = most = e = 0
  starts.each do |s|
    # These meetings gave their rooms back, even one ending exactly at s.
    while ends[e] <= s
      running -= 1
      e += 1
    end
    running += 1
    most = [most, running].max
  end
  most
end
