def num_subseq(nums, target)
  mod = 1_000_000_007
  a = nums.sort
  n = a.length
  power = Array.new(n, 1)
  (1...n).each { |k| power[k] = power[k - 1] * 2 % mod }
  count = 0
  hi = n - 1
  (0...n).each do |lo|
    # A grade too large for a[lo] is too large for every later one too.
    hi -= 1 while hi >= lo && a[lo] + a[hi] > target
    break if hi < lo

    count = (count + power[hi - lo]) % mod # lo is in; each of lo + 1..hi is in or out
  end
  count
end
