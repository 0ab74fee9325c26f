def subsets_with_dup(nums)
  values = nums.sort
  result = []
  chosen = []
  extend = lambda do |start|
    result << chosen.dup # every call is a new handful
    (start...values.length).each do |i|
      next if i > start && values[i] == values[i - 1] # an equal sibling would repeat a branch

      chosen.push(values[i])
      extend.call(i + 1)
      chosen.pop
    end
  end
  extend.call(0)
  result
end
