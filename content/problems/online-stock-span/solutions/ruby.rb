class StockSpanner
  def initialize
    @blocks = [] # [price, span] pairs, prices strictly falling toward the top
  end

  def next(price)
    span = 1
    # Every block priced at most `price` is hidden behind today from now on.
    span += @blocks.pop[1] while !@blocks.empty? && @blocks.last[0] <= price
    @blocks.push([price, span])
    span
  end
end
