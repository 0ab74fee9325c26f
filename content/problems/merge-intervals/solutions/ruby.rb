def merge(intervals)
  intervals.sort_by(&:first).each_with_object([]) do |(start, finish), stretches|
    if !stretches.empty? && start <= stretches.last[1]
      # Joins the last stretch; it may lie entirely inside it.
      stretches.last[1] = [stretches.last[1], finish].max
    else
      stretches << [start, finish]
    end
  end
end
