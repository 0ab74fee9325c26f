def stone_game_iii(stone_value)
  n = stone_value.size
  next1 = next2 = next3 = 0 # leads on the suffixes starting at i + 1, i + 2, i + 3
  (n - 1).downto(0) do |i|
    taken = stone_value[i]
    best = taken - next1
    if i + 1 < n
      taken += stone_value[i + 1]
      best = [best, taken - next2].max
    end
    if i + 2 < n
      taken += stone_value[i + 2]
      best = [best, taken - next3].max
    end
    next1, next2, next3 = best, next1, next2
  end
  if next1.positive? then "Alice"
  elsif next1.negative? then "Bob"
  else "Tie"
  end
end
