# @param {String} s
# @return {Integer}
def max_product(s)
  n = s.length
  (1...(1 << n) - 1).reduce(0) do |best, mask| # the full mask leaves nothing for the second friend
    picked, rest = (0...n).partition { |i| mask[i] == 1 }.map { |indices| indices.map { |i| s[i] } }
    picked == picked.reverse ? [best, picked.size * longest_palindrome(rest)].max : best
  end
end

# Longest palindromic subsequence of t: dp[i][j] covers t[i..j], built from shorter stretches.
def longest_palindrome(t)
  m = t.size
  dp = Array.new(m) { Array.new(m, 0) }
  (m - 1).downto(0) do |i|
    dp[i][i] = 1
    (i + 1...m).each do |j|
      dp[i][j] = t[i] == t[j] ? dp[i + 1][j - 1] + 2 : [dp[i + 1][j], dp[i][j - 1]].max
    end
  end
  dp[0][m - 1]
end
