VOWEL_MOD = 1_000_000_007

def count_vowel_permutation(n)
  # t[w][v] = 1 when vowel w may follow vowel v (order a, e, i, o, u)
  t = [
    [0, 1, 1, 0, 1],
    [1, 0, 1, 0, 0],
    [0, 1, 0, 1, 0],
    [0, 0, 1, 0, 0],
    [0, 0, 1, 1, 0]
  ]
  multiply = lambda do |x, y|
    x.map { |row| (0...5).map { |c| (0...5).sum { |k| row[k] * y[k][c] } % VOWEL_MOD } }
  end
  power = Array.new(5) { |r| Array.new(5) { |c| r == c ? 1 : 0 } }
  exponent = n - 1
  while exponent > 0
    power = multiply.call(power, t) if exponent.odd?
    t = multiply.call(t, t)
    exponent >>= 1
  end
  power.flatten.sum % VOWEL_MOD
end
