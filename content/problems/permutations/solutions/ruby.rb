def permute(nums)
  result = []
  order = []
  used = Array.new(nums.length, false)
  place = lambda do
    if order.length == nums.length
      result << order.dup
      next
    end
    nums.each_with_index do |x, i|
      next if used[i]

      used[i] = true
      order.push(x)
      place.call
      order.pop # undo, so the next element finds the same state
      used[i] = false
    end
  end
  place.call
  result
end
