# The pile stays sorted ascending; with at most 30 blocks, a binary-search insert (O(n) shifting) is plenty.
def last_stone_weight(stones)
  pile = stones.sort
  while pile.size > 1
    y = pile.pop
    x = pile.pop
    next unless y > x

    rest = y - x
    pile.insert(pile.bsearch_index { |w| w >= rest } || pile.size, rest)
  end
  pile.first || 0
end
