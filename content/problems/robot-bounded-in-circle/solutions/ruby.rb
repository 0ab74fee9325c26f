def is_robot_bounded(instructions)
  x = y = 0
  dx = 0
  dy = 1 # facing north
  instructions.each_char do |step|
    case step
    when "G" then x += dx; y += dy
    when "L" then dx, dy = -dy, dx
    else dx, dy = dy, -dx
    end
  end
  # home again, or turned: then at most four runs bring it home
  (x.zero? && y.zero?) || [dx, dy] != [0, 1]
end
