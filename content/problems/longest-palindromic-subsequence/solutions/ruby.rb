def longest_palindrome_subseq(s)
  n = s.size
  below = Array.new(n, 0) # answers for ranges starting at i + 1
  (n - 1).downto(0) do |i|
    current = Array.new(n, 0)
    current[i] = 1 # a single letter
    (i + 1...n).each do |j|
      current[j] = if s[i] == s[j]
                     below[j - 1] + 2 # equal ends wrap the best palindrome inside
                   else
                     [below[j], current[j - 1]].max # drop one end
                   end
    end
    below = current
  end
  below[n - 1]
end
