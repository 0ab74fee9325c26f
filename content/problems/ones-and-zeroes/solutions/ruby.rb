def find_max_form(strs, m, n)
  # most[z][o]: the most strings seen so far that fit in z zeros and o ones
  most = Array.new(m + 1) { Array.new(n + 1, 0) }
  strs.each do |s|
    zeros = s.count("0")
    ones = s.length - zeros
    # downwards, so most[z - zeros][o - ones] still excludes this string
    m.downto(zeros) do |z|
      row = most[z]
      source = most[z - zeros]
      n.downto(ones) do |o|
        candidate = source[o - ones] + 1
        row[o] = candidate if candidate > row[o]
      end
    end
  end
  most[m][n]
end
