def top_k_frequent(nums, k)
  buckets = Array.new(nums.length + 1) { [] } # buckets[c] holds the values seen exactly c times
  nums.tally.each { |value, c| buckets[c] << value }
  buckets.reverse.flatten.first(k)
end
