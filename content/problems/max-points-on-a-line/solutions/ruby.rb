def max_points(points)
  best = 1
  points.each_with_index do |(x1, y1), i|
    counts = Hash.new(0)
    points[(i + 1)..].each do |x2, y2|
      dx = x2 - x1
      dy = y2 - y1
      g = dx.gcd(dy) # never 0: the points are distinct
      dx /= g
      dy /= g
      dx, dy = -dx, -dy if dx.negative? || (dx.zero? && dy.negative?)
      counts[[dx, dy]] += 1
      best = [best, counts[[dx, dy]] + 1].max
    end
  end
  best
end
