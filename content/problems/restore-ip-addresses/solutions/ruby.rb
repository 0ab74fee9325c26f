def restore_ip_addresses(s)
  n = s.length
  result = []
  parts = []

  place = lambda do |start|
    remaining = 4 - parts.size
    if remaining.zero?
      result << parts.join(".") if start == n
      return
    end
    left = n - start
    # Each number needs one to three digits.
    return if left < remaining || left > 3 * remaining

    value = 0
    (1..3).each do |length|
      break if start + length > n
      break if length > 1 && s[start] == "0"

      value = value * 10 + s[start + length - 1].to_i
      break if value > 255

      parts.push(s[start, length])
      place.call(start + length)
      parts.pop
    end
  end

  place.call(0)
  result
end
