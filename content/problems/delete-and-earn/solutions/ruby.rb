def delete_and_earn(nums)
  bucket = Array.new(nums.max + 1, 0)
  nums.each { |x| bucket[x] += x } # all cards of value x are cashed together
  # House Robber: value v conflicts with v - 1
  bucket.reduce([0, 0]) { |(prev_prev, prev), points| [prev, [prev, prev_prev + points].max] }.last
end
