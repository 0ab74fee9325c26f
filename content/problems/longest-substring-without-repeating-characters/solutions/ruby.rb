def length_of_longest_substring(s)
  last = {} # character -> index of its latest occurrence
  left = 0
  best = 0
  s.each_char.with_index do |ch, right|
    seen = last[ch]
    left = seen + 1 if seen && seen >= left # jump just past the copy inside the window
    last[ch] = right
    best = [best, right - left + 1].max
  end
  best
end
