def asteroid_collision(asteroids)
  asteroids.each_with_object([]) do |rock, survivors|
    alive = true
    # Only a left-mover can hit the right-movers at the top of the stack.
    while alive && rock.negative? && !survivors.empty? && survivors.last.positive?
      top = survivors.last
      survivors.pop if top <= -rock
      alive = false if top >= -rock
    end
    survivors.push(rock) if alive
  end
end
