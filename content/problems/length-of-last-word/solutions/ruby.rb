# @param {String} s
# @return {Integer}
def length_of_last_word(s)
  i = s.length - 1
  i -= 1 while s[i] == ' ' # s has a word, so this stops inside the string
  length = 0
  while i >= 0 && s[i] != ' '
    length += 1
    i -= 1
  end
  length
end
