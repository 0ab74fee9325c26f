def can_reach(s, min_jump, max_jump)
  n = s.length
  reachable = Array.new(n, false)
  reachable[0] = true
  window = 0 # reachable stones in [i - max_jump, i - min_jump]
  (1...n).each do |i|
    window += 1 if i >= min_jump && reachable[i - min_jump] # enters on the right
    window -= 1 if i > max_jump && reachable[i - max_jump - 1] # leaves on the left
    reachable[i] = s[i] == '0' && window.positive?
  end
  reachable[n - 1]
end
