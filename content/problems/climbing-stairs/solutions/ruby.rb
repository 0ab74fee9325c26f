def climb_stairs(n)
  before, current = 1, 1 # ways to reach steps i - 1 and i, starting at i = 1
  (n - 1).times { before, current = current, before + current }
  current
end
