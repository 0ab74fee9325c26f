# @param {String} s
# @return {Integer}
def count_palindromic_subsequence(s)
  letters = s.bytes.map { |b| b - 97 }
  right = Array.new(26, 0)
  letters.each { |c| right[c] += 1 }
  right_mask = (0...26).sum { |c| right[c].positive? ? 1 << c : 0 }
  left_mask = 0
  found = Array.new(26, 0) # found[m] has bit o set once o, m, o has been seen
  letters.each do |m|
    right[m] -= 1
    right_mask &= ~(1 << m) if right[m].zero?
    # Every letter on both sides of this position can be the outer one.
    found[m] |= left_mask & right_mask
    left_mask |= 1 << m
  end
  found.sum { |mask| mask.to_s(2).count('1') }
end
