# @param {String} s
# @param {String} p
# @return {Integer[]}
def find_anagrams(s, p)
  m = p.length
  return [] if m > s.length

  text = s.bytes.map { |b| b - 97 }
  need = Array.new(26, 0)
  window = Array.new(26, 0)
  p.each_byte { |b| need[b - 97] += 1 }
  text.first(m).each { |c| window[c] += 1 }
  matched = (0...26).count { |c| window[c] == need[c] } # letters whose counts agree

  change = lambda do |c, by|
    matched -= 1 if window[c] == need[c]
    window[c] += by
    matched += 1 if window[c] == need[c]
  end

  found = matched == 26 ? [0] : []
  (m...text.length).each do |i|
    change.call(text[i], 1)      # the letter entering on the right
    change.call(text[i - m], -1) # the letter leaving on the left
    found << i - m + 1 if matched == 26
  end
  found
end
