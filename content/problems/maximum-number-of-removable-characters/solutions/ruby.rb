def maximum_removals(s, p, removable)
  # step[i]: when position i is cut; removable.size means never
  step = Array.new(s.size, removable.size)
  removable.each_with_index { |index, t| step[index] = t }

  survives = lambda do |k|
    j = 0
    s.each_char.with_index do |ch, i|
      j += 1 if j < p.size && step[i] >= k && ch == p[j]
    end
    j == p.size
  end

  lo = 0
  hi = removable.size
  while lo < hi
    mid = (lo + hi + 1) / 2 # round up, or lo = mid never moves
    if survives.call(mid)
      lo = mid
    else
      hi = mid - 1
    end
  end
  lo
end
