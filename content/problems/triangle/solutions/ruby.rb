def minimum_total(triangle)
  # each step turns the best scores of the row underneath into those of the row above
  triangle[0...-1].reverse.reduce(triangle[-1].dup) do |below, row|
    row.each_with_index.map { |value, j| value + [below[j], below[j + 1]].min }
  end.first
end
