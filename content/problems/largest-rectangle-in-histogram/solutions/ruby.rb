def largest_rectangle_area(heights)
  n = heights.size
  best = 0
  stack = [] # indices of bars rising from bottom to top
  (0..n).each do |i|
    h = i < n ? heights[i] : 0 # a final bar of height 0 pops every bar left
    while !stack.empty? && heights[stack.last] >= h
      height = heights[stack.pop]
      # Bar i is its nearest lower bar on the right, the new top its nearest on the left.
      left = stack.empty? ? -1 : stack.last
      best = [best, height * (i - left - 1)].max
    end
    stack.push(i)
  end
  best
end
