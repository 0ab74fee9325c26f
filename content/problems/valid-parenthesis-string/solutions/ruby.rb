def check_valid_string(s)
  low = high = 0 # every open count from low to high is possible
  s.each_char do |ch|
    low += ch == '(' ? 1 : -1
    high += ch == ')' ? -1 : 1
    return false if high.negative? # too many ')' even if every star opens

    low = 0 if low.negative?
  end
  low.zero?
end
