def is_interleave(s1, s2, s3)
  m = s1.length
  n = s2.length
  return false if m + n != s3.length

  ok = Array.new(n + 1, false)
  (0..m).each do |i|
    (0..n).each do |j|
      if i.zero? && j.zero?
        ok[0] = true
        next
      end
      c = s3[i + j - 1]
      # ok[j] still holds row i - 1; ok[j - 1] is already row i
      ok[j] = (i.positive? && ok[j] && s1[i - 1] == c) || (j.positive? && ok[j - 1] && s2[j - 1] == c)
    end
  end
  ok[n]
end
