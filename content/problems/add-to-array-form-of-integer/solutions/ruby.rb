def add_to_array_form(num, k)
  digits = [] # the sum, lowest digit first
  i = num.size - 1
  while i >= 0 || k.positive?
    if i >= 0
      k += num[i] # k holds what is still to be added, carry included
      i -= 1
    end
    k, digit = k.divmod(10)
    digits << digit
  end
  digits.reverse
end
