class SummaryRanges
  def initialize
    @runs = [] # disjoint, non-touching [start, finish] runs sorted by start
  end

  def add_num(value)
    i = @runs.bsearch_index { |(start, _)| start > value } || @runs.size # runs before i start at or before value
    return if i.positive? && @runs[i - 1][1] >= value # already inside a run

    joins_left = i.positive? && @runs[i - 1][1] == value - 1
    joins_right = i < @runs.size && @runs[i][0] == value + 1
    if joins_left && joins_right # value fills the gap between two runs
      @runs[i - 1][1] = @runs.delete_at(i)[1]
    elsif joins_left
      @runs[i - 1][1] = value
    elsif joins_right
      @runs[i][0] = value
    else
      @runs.insert(i, [value, value])
    end
  end

  def get_intervals
    @runs.map(&:dup) # callers must not reach the stored runs
  end
end
