def is_palindrome(s)
  counts = ->(ch) { ch.match?(/[a-z0-9]/i) }
  left = 0
  right = s.length - 1
  while left < right
    if !counts.(s[left])
      left += 1
    elsif !counts.(s[right])
      right -= 1
    elsif !s[left].casecmp?(s[right])
      return false
    else
      left += 1
      right -= 1
    end
  end
  true
end
