def find_median_sorted_arrays(nums1, nums2)
  a, b = nums1.size <= nums2.size ? [nums1, nums2] : [nums2, nums1] # search the shorter one
  m = a.size
  n = b.size
  half = (m + n + 1) / 2 # the left part's size; it holds the extra value of an odd total
  inf = Float::INFINITY
  lo = 0
  hi = m
  loop do
    i = (lo + hi) / 2 # values of a on the left
    j = half - i      # values of b on the left
    a_left = i > 0 ? a[i - 1] : -inf
    a_right = i < m ? a[i] : inf
    b_left = j > 0 ? b[j - 1] : -inf
    b_right = j < n ? b[j] : inf
    if a_left > b_right
      hi = i - 1 # too many values of a on the left
    elsif b_left > a_right
      lo = i + 1 # too few values of a on the left
    else
      left_max = [a_left, b_left].max
      return left_max.to_f if (m + n).odd?

      return (left_max + [a_right, b_right].min) / 2.0
    end
  end
end
