def character_replacement(s, k)
  counts = Array.new(26, 0)
  top = 0 # highest count one letter has reached in any window so far
  left = 0
  s.each_byte.with_index do |byte, right|
    letter = byte - 65
    counts[letter] += 1
    top = [top, counts[letter]].max
    next if right - left + 1 - top <= k

    # Not enough repaints for a longer window: slide one step instead of growing.
    counts[s.getbyte(left) - 65] -= 1
    left += 1
  end
  s.length - left
end
