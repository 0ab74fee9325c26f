def coin_change(coins, amount)
  fewest = Array.new(amount + 1, amount + 1) # amount + 1: more coins than any real answer
  fewest[0] = 0
  (1..amount).each do |a|
    coins.each do |coin|
      fewest[a] = [fewest[a], fewest[a - coin] + 1].min if coin <= a
    end
  end
  fewest[amount] <= amount ? fewest[amount] : -1
end
