# @param {Integer} n
# @return {Integer}
def num_trees(n)
  # The product equals the next count times (m + 2), so the division is exact.
  (0...n).reduce(1) { |c, m| c * 2 * (2 * m + 1) / (m + 2) }
end
