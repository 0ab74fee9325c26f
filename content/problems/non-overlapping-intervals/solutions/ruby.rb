def erase_overlap_intervals(intervals)
  kept = 0
  last_end = -Float::INFINITY # starts can be negative
  intervals.sort_by(&:last).each do |start, finish|
    next if start < last_end # touching ends do not clash

    kept += 1
    last_end = finish
  end
  intervals.size - kept
end
