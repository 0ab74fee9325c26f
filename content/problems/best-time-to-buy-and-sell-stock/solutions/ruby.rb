def max_profit(prices)
  buy = 0
  best = 0
  (1...prices.size).each do |sell|
    if prices[sell] < prices[buy]
      # A new low: every later sale earns more against this day than against the old one.
      buy = sell
    else
      best = [best, prices[sell] - prices[buy]].max
    end
  end
  best
end
