def min_window(s, t)
  need = Hash.new(0) # goes negative for surplus copies inside the window
  t.each_char { |c| need[c] += 1 }
  missing = t.length # letters of t the window does not cover yet
  best_start = 0
  best_len = s.length + 1
  left = 0
  s.each_char.with_index do |c, right|
    missing -= 1 if need[c].positive?
    need[c] -= 1
    while missing.zero?
      if right - left + 1 < best_len
        best_start = left
        best_len = right - left + 1
      end
      need[s[left]] += 1
      missing += 1 if need[s[left]].positive? # that copy was needed
      left += 1
    end
  end
  best_len > s.length ? "" : s[best_start, best_len]
end
