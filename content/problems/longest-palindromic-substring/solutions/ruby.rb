def longest_palindrome(s)
  n = s.size
  best_start = 0
  best_len = 1
  n.times do |c|
    # odd length centred on s[c], then even length centred on the gap after it
    [[c, c], [c, c + 1]].each do |left, right|
      while left >= 0 && right < n && s[left] == s[right]
        left -= 1
        right += 1
      end
      if right - left - 1 > best_len # the palindrome is s[left + 1 .. right - 1]
        best_start = left + 1
        best_len = right - left - 1
      end
    end
  end
  s[best_start, best_len]
end
