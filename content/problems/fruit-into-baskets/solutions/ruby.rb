def total_fruit(fruits)
  other = last = -1 # the window's two kinds; last is the kind of the previous crate
  left = tail = 0 # tail is where the current run of last began
  best = 0
  fruits.each_with_index do |kind, right|
    if kind != last
      left = tail if kind != other # a third kind: only the final run of last can stay
      other, last = last, kind
      tail = right
    end
    best = [best, right - left + 1].max
  end
  best
end
