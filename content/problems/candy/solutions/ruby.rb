def candy(ratings)
  total = 1
  up = down = peak = 0
  ratings.each_cons(2) do |before, now|
    if now > before
      up += 1
      peak = up
      down = 0
      total += up + 1
    elsif now == before
      up = down = peak = 0
      total += 1
    else
      up = 0
      down += 1
      # every child of the fall moves up by one; the top only once the fall outgrows the rise
      total += down + (down > peak ? 1 : 0)
    end
  end
  total
end
