# @param {Integer} n
# @return {Boolean}
def is_happy(n)
  step = ->(x) { x.digits.sum { |d| d * d } }
  slow = n
  fast = step.(n)
  # 1 leads to itself, so fast stays on it once there; otherwise they meet inside a loop
  while fast != 1 && slow != fast
    slow = step.(slow)
    fast = step.(step.(fast))
  end
  fast == 1
end
