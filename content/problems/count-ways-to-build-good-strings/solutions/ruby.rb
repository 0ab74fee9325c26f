def count_good_strings(low, high, zero, one)
  mod = 1_000_000_007
  ways = [1] + [0] * high # ways[L]: strings of exactly length L
  (1..high).each do |length|
    # the last block is zeros or ones, and the two never give the same string
    ways[length] += ways[length - zero] if length >= zero
    ways[length] += ways[length - one] if length >= one
    ways[length] %= mod
  end
  ways[low..high].reduce(0) { |acc, w| (acc + w) % mod }
end
