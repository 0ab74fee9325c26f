def remove_covered_intervals(intervals)
  furthest = -1 # every end is at least 1
  # Equal starts: the longer slot first, so it comes before the slots it contains.
  intervals.sort_by { |start, finish| [start, -finish] }.count do |_, finish|
    next false if finish <= furthest # covered by an earlier slot

    furthest = finish
    true
  end
end
