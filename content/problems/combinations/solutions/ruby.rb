def combine(n, k)
  result = []
  combo = []
  pick = lambda do |smallest|
    need = k - combo.length
    if need.zero?
      result << combo.dup
      next
    end
    # the next value must leave need - 1 larger numbers after it
    (smallest..n - need + 1).each do |value|
      combo.push(value)
      pick.call(value + 1)
      combo.pop
    end
  end
  pick.call(1)
  result
end
