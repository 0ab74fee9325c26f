# guess(num) is supplied by the game.
def guess_number(n)
  lo = 1
  hi = n
  while lo <= hi
    mid = (lo + hi) / 2
    case guess(mid)
    when 0 then return mid
    when 1 then lo = mid + 1 # the secret is higher than mid
    else hi = mid - 1        # the secret is lower than mid
    end
  end
  -1 # not reached: the secret stays in [lo, hi]
end
