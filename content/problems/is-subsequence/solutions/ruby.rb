# @param {String} s
# @param {String} t
# @return {Boolean}
def is_subsequence(s, t)
  i = 0 # next letter of s to find
  t.each_char do |ch|
    break if i == s.length
    i += 1 if s[i] == ch
  end
  i == s.length
end
