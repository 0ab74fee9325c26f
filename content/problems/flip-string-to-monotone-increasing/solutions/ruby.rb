def min_flips_mono_incr(s)
  # flips: fewest flips that make the prefix monotone; ones: the 1s in that prefix
  flips = 0
  ones = 0
  s.each_char do |ch|
    if ch == "1"
      ones += 1 # a 1 may always end a monotone prefix
    else
      # flip this 0 to 1, or keep it and flip every 1 before it
      flips = [flips + 1, ones].min
    end
  end
  flips
end
