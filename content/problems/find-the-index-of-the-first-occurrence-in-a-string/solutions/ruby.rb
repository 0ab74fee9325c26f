# @param {String} haystack
# @param {String} needle
# @return {Integer}
def str_str(haystack, needle)
  m = needle.length
  # border[i]: length of the longest proper prefix of needle[0..i] that is also its suffix
  border = Array.new(m, 0)
  k = 0
  (1...m).each do |i|
    k = border[k - 1] while k.positive? && needle[i] != needle[k]
    k += 1 if needle[i] == needle[k]
    border[i] = k
  end

  k = 0 # letters of needle matched so far
  haystack.each_char.with_index do |ch, i|
    k = border[k - 1] while k.positive? && ch != needle[k] # keep the longest part that can still grow
    k += 1 if ch == needle[k]
    return i - m + 1 if k == m
  end
  -1
end
