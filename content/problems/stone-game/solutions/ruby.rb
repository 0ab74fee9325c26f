# even piles and an odd total: the first player can always take every pile of one index parity
def stone_game(_piles)
  true
end
