def new21_game(n, k, max_pts)
  return 1.0 if k.zero? || n >= k - 1 + max_pts # the score can never pass n

  chance = Array.new(n + 1, 0.0) # chance[x]: the score ever equals x
  chance[0] = 1.0
  window = 1.0 # total chance of the rolling scores within one roll of x
  answer = 0.0
  (1..n).each do |x|
    chance[x] = window / max_pts
    if x < k
      window += chance[x] # she rolls again from x
    else
      answer += chance[x] # she stops at x, within n
    end
    window -= chance[x - max_pts] if x - max_pts >= 0 && x - max_pts < k # out of reach of x + 1
  end
  answer
end
