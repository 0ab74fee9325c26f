def two_sum(numbers, target)
  lo = 0
  hi = numbers.length - 1
  while lo < hi
    total = numbers[lo] + numbers[hi]
    return [lo + 1, hi + 1] if total == target

    if total < target
      lo += 1 # even the largest partner is too small for numbers[lo]
    else
      hi -= 1 # even the smallest partner is too large for numbers[hi]
    end
  end
  []
end
