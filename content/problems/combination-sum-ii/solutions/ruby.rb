def combination_sum2(candidates, target)
  vouchers = candidates.sort
  result = []
  combo = []
  extend = lambda do |start, remaining|
    if remaining.zero?
      result << combo.dup
      next
    end
    (start...vouchers.length).each do |i|
      next if i > start && vouchers[i] == vouchers[i - 1] # this value was already tried in this place
      break if vouchers[i] > remaining # sorted: every later voucher is too large as well

      combo.push(vouchers[i])
      extend.call(i + 1, remaining - vouchers[i]) # i + 1: each voucher is used once
      combo.pop
    end
  end
  extend.call(0, target)
  result
end
