# @param {String} s
# @param {String} t
# @return {Boolean}
def is_anagram(s, t)
  return false unless s.length == t.length

  # One counter per letter: up for s, down for t.
  counts = Array.new(26, 0)
  s.each_byte { |b| counts[b - 97] += 1 }
  t.each_byte { |b| counts[b - 97] -= 1 }
  counts.all?(&:zero?)
end
