def remove_kdigits(num, k)
  kept = [] # never decreases from bottom to top
  num.each_char do |digit|
    # Removing a larger digit before a smaller one lowers an earlier position.
    while k.positive? && !kept.empty? && kept.last > digit
      kept.pop
      k -= 1
    end
    kept.push(digit)
  end
  kept.pop(k) # leftover removals come off the non-decreasing end
  result = kept.join.sub(/\A0+/, "")
  result.empty? ? "0" : result
end
