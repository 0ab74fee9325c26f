def find_kth_largest(nums, k)
  a = nums.dup
  target = a.size - k # the answer's index in ascending order
  lo = 0
  hi = a.size - 1
  loop do
    pivot = a[(lo + hi) / 2]
    # a[lo...lt] < pivot, a[lt...i] == pivot, a[gt + 1..hi] > pivot
    lt = i = lo
    gt = hi
    while i <= gt
      if a[i] < pivot
        a[lt], a[i] = a[i], a[lt]
        lt += 1
        i += 1
      elsif a[i] > pivot
        a[gt], a[i] = a[i], a[gt]
        gt -= 1
      else
        i += 1
      end
    end
    if target < lt
      hi = lt - 1
    elsif target > gt
      lo = gt + 1
    else
      return pivot
    end
  end
end
