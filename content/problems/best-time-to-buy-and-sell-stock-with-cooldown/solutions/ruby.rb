def max_profit(prices)
  holding = -prices[0] # day 0: buy or do nothing
  sold = 0
  free = 0
  prices.lazy.drop(1).each do |p| # lazy: drop(1) alone would copy the array
    # every right-hand side is yesterday's value; buying never follows a sale directly
    holding, sold, free = [holding, free - p].max, holding + p, [free, sold].max
  end
  [sold, free].max
end
