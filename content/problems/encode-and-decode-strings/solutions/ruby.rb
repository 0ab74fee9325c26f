# Each string is written as its length, a '#', then its characters: "5#hello".
def encode(strs)
  strs.map { |s| s.length.to_s + '#' + s }.join
end

def decode(s)
  result = []
  i = 0
  while i < s.length
    j = s.index('#', i) # the first '#' after i ends the length, whatever the string holds
    length = s[i...j].to_i
    result << s[j + 1, length]
    i = j + 1 + length
  end
  result
end
