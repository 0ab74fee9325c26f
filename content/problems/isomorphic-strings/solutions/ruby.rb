# @param {String} s
# @param {String} t
# @return {Boolean}
def is_isomorphic(s, t)
  # last_s[c]: 1 + the index where c last appeared in s (0 means not yet)
  last_s = Array.new(128, 0)
  last_t = Array.new(128, 0)
  s.bytes.zip(t.bytes).each_with_index do |(a, b), i|
    return false if last_s[a] != last_t[b]
    last_s[a] = last_t[b] = i + 1
  end
  true
end
