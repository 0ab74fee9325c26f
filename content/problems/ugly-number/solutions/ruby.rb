# @param {Integer} n
# @return {Boolean}
def is_ugly(n)
  return false if n <= 0

  [2, 3, 5].each do |p|
    n /= p while (n % p).zero?
  end
  # anything left over is made only of forbidden primes
  n == 1
end
