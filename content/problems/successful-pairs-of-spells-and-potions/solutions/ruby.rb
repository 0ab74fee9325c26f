def successful_pairs(spells, potions, success)
  ordered = potions.sort
  m = ordered.size
  spells.map do |s|
    need = (success + s - 1) / s # the weakest potion that works
    first = ordered.bsearch_index { |p| p >= need } || m
    m - first
  end
end
