# @param {String} str1
# @param {String} str2
# @return {String}
def gcd_of_strings(str1, str2)
  # a common piece exists exactly when the order of concatenation does not matter
  return "" unless str1 + str2 == str2 + str1

  str1[0, str1.length.gcd(str2.length)]
end
