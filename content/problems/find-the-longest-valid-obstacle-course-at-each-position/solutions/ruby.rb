def longest_obstacle_course_at_each_position(obstacles)
  # tails[k]: lowest height that ends a course of length k + 1 so far
  tails = []
  obstacles.map do |h|
    # first lowest end strictly above h
    k = tails.bsearch_index { |t| t > h } || tails.size
    tails[k] = h
    k + 1
  end
end
