def has_all_codes(s, k)
  need = 1 << k
  # Fewer windows than codes: some code must be missing.
  return false if s.length - k + 1 < need

  mask = need - 1 # keeps the last k digits
  seen = Array.new(need, false)
  code = 0
  s.each_char.with_index do |digit, i|
    code = ((code << 1) | (digit == '1' ? 1 : 0)) & mask
    next if i < k - 1 || seen[code]

    seen[code] = true
    need -= 1
    return true if need.zero?
  end
  false
end
