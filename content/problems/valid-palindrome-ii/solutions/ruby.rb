def valid_palindrome(s)
  mirrored = lambda do |lo, hi|
    while lo < hi
      return false if s[lo] != s[hi]

      lo += 1
      hi -= 1
    end
    true
  end

  lo = 0
  hi = s.length - 1
  while lo < hi
    # One of the two mismatched letters must be the deleted one.
    return mirrored.(lo + 1, hi) || mirrored.(lo, hi - 1) if s[lo] != s[hi]

    lo += 1
    hi -= 1
  end
  true
end
