# No first piece of a valid split reaches this value: its successor would need more digits than remain.
SPLIT_LIMIT = 10**10

def split_string(s)
  digits = s.chars.map(&:to_i)
  n = digits.length

  # Can digits[start..] be cut into previous - 1, previous - 2, ...?
  rest_follows = lambda do |start, previous|
    return true if start == n

    value = 0
    (start...n).each do |finish|
      value = value * 10 + digits[finish]
      return true if value == previous - 1 && rest_follows.call(finish + 1, value)
      return false if value >= previous # more digits only make it larger
    end
    false
  end

  first = 0
  (0...n - 1).each do |finish| # the first piece leaves at least one digit
    first = first * 10 + digits[finish]
    return false if first >= SPLIT_LIMIT
    return true if rest_follows.call(finish + 1, first)
  end
  false
end
