def is_match(s, p)
  m = s.length
  n = p.length
  # match[i][j]: p[j..] matches all of s[i..]
  match = Array.new(m + 1) { Array.new(n + 1, false) }
  match[m][n] = true
  m.downto(0) do |i|
    (n - 1).downto(0) do |j|
      first = i < m && (p[j] == s[i] || p[j] == ".")
      match[i][j] =
        if j + 1 < n && p[j + 1] == "*"
          # the star piece matches nothing, or swallows s[i] and stays for more
          match[i][j + 2] || (first && match[i + 1][j])
        else
          first && match[i + 1][j + 1]
        end
    end
  end
  match[0][0]
end
