def max_value_of_coins(piles, k)
  # best[c]: most value from the stacks so far with c coins taken
  best = Array.new(k + 1, 0)
  piles.each do |pile|
    # downwards, so best[c - t] does not yet include this stack
    k.downto(1) do |c|
      top = 0
      (1..[c, pile.length].min).each do |t|
        top += pile[t - 1] # value of the top t coins
        best[c] = best[c - t] + top if best[c - t] + top > best[c]
      end
    end
  end
  best[k]
end
