def num_decodings(s)
  prev2 = 1
  prev1 = s[0] == '0' ? 0 : 1 # readings of prefixes of length i - 1 and i
  s.each_char.each_cons(2) do |a, b|
    current = b == '0' ? 0 : prev1 # the newer digit alone
    current += prev2 if (10..26).cover?((a + b).to_i) # both digits as one letter
    prev2, prev1 = prev1, current
  end
  prev1
end
