def min_flips(s)
  n = s.length
  best = n
  wrong = 0 # window characters of s + s that differ from the stripe "position i holds i % 2"
  (0...(2 * n - 1)).each do |i|
    bit = s.getbyte(i % n) - 48 # t[i] of t = s + s, without building t
    wrong += 1 if bit != i % 2
    wrong -= 1 if i >= n && bit != (i - n) % 2 # t[i - n] is the same character, leaving from i - n
    best = [best, wrong, n - wrong].min if i >= n - 1
  end
  best
end
