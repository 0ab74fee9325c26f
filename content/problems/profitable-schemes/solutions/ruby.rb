MOD = 1_000_000_007

def profitable_schemes(n, min_profit, group, profit)
  # ways[m][p]: sets so far with at most m members raising at least p
  ways = Array.new(n + 1) { [1] + [0] * min_profit }
  group.zip(profit).each do |g, r|
    # downwards: row m - g still holds the sets without this project
    n.downto(g) do |m|
      row = ways[m]
      smaller = ways[m - g]
      (0..min_profit).each { |p| row[p] = (row[p] + smaller[[p - r, 0].max]) % MOD }
    end
  end
  ways[n][min_profit]
end
