def check_inclusion(s1, s2)
  m = s1.length
  return false if m > s2.length

  need = Array.new(26, 0)
  have = Array.new(26, 0)
  s1.each_byte { |b| need[b - 97] += 1 }
  matches = need.count(0) # letters whose counts agree; the empty stretch agrees on absent ones
  # Changes one letter's count by delta and keeps matches up to date.
  move = lambda do |c, delta|
    matches -= 1 if have[c] == need[c]
    have[c] += delta
    matches += 1 if have[c] == need[c]
  end
  s2.each_byte.with_index do |b, i|
    move.call(b - 97, 1)
    move.call(s2.getbyte(i - m) - 97, -1) if i >= m # the letter that just left
    return true if matches == 26
  end
  false
end
