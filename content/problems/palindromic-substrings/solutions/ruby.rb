def count_substrings(s)
  n = s.size
  (0...(2 * n - 1)).sum do |c| # even c: centre on s[c / 2]; odd c: the gap after it
    left = c / 2
    right = left + c % 2
    found = 0
    while left >= 0 && right < n && s[left] == s[right]
      found += 1 # s[left..right] is one more palindrome around this centre
      left -= 1
      right += 1
    end
    found
  end
end
