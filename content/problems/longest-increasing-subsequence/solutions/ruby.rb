def length_of_lis(nums)
  tails = [] # tails[k]: smallest end of an increasing subsequence of length k + 1
  nums.each do |x|
    k = tails.bsearch_index { |t| t >= x } || tails.size # first tail >= x
    tails[k] = x
  end
  tails.size
end
