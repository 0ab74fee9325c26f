# @param {Integer[]} prices
# @return {Integer}
def max_profit(prices)
  # Every rise from one day to the next can be a trade of its own.
  prices.each_cons(2).sum { |today, tomorrow| [tomorrow - today, 0].max }
end
