def four_sum(nums, target)
  x = nums.sort
  n = x.length
  groups = []
  (0...n - 3).each do |a|
    next if a.positive? && x[a] == x[a - 1] # the same first amount finds the same groups

    (a + 1...n - 2).each do |b|
      next if b > a + 1 && x[b] == x[b - 1] # the same second amount, for this first amount

      lo = b + 1
      hi = n - 1
      while lo < hi
        total = x[a] + x[b] + x[lo] + x[hi] # Ruby integers do not overflow
        if total < target
          lo += 1
        elsif total > target
          hi -= 1
        else
          groups << [x[a], x[b], x[lo], x[hi]]
          third = x[lo]
          lo += 1 while lo < hi && x[lo] == third # the next group needs a new third amount
          hi -= 1
        end
      end
    end
  end
  groups
end
