def convert(s, num_rows)
  return s if num_rows == 1

  n = s.length
  cycle = 2 * (num_rows - 1)
  out = +""
  (0...num_rows).each do |r|
    (0...n - r).step(cycle) do |j|
      out << s[j + r]
      # middle rows also get one character on the way back up
      out << s[j + cycle - r] if r.positive? && r < num_rows - 1 && j + cycle - r < n
    end
  end
  out
end
