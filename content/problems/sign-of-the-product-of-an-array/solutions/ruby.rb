def array_sign(nums)
  sign = 1 # the sign of the product of the elements seen so far
  nums.each do |x|
    return 0 if x.zero? # zero absorbs every later factor

    sign = -sign if x.negative?
  end
  sign
end
