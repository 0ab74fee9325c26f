def change(amount, coins)
  ways = Array.new(amount + 1, 0)
  ways[0] = 1 # one way to pay nothing
  coins.each do |c|
    # ascending x lets ways[x - c] already use c again
    (c..amount).each { |x| ways[x] += ways[x - c] }
  end
  ways[amount]
end
