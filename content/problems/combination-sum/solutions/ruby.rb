def combination_sum(candidates, target)
  values = candidates.sort
  result = []
  combo = []
  extend = lambda do |start, remaining|
    if remaining.zero?
      result << combo.dup
      next
    end
    (start...values.length).each do |i|
      break if values[i] > remaining # sorted: every later value is too large as well

      combo.push(values[i])
      extend.call(i, remaining - values[i]) # i, not i + 1: the value may repeat
      combo.pop
    end
  end
  extend.call(0, target)
  result
end
