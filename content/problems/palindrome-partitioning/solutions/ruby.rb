def partition(s)
  n = s.length
  # pal[i][j]: whether s[i..j] is a palindrome; row i + 1 is ready before row i
  pal = Array.new(n) { Array.new(n, false) }
  (n - 1).downto(0) do |i|
    (i...n).each do |j|
      pal[i][j] = s[i] == s[j] && (j - i < 2 || pal[i + 1][j - 1])
    end
  end

  result = []
  pieces = []
  cut = lambda do |start|
    if start == n
      result << pieces.dup
      next
    end
    (start...n).each do |finish|
      next unless pal[start][finish]

      pieces.push(s[start..finish])
      cut.call(finish + 1)
      pieces.pop
    end
  end
  cut.call(0)
  result
end
