def car_fleet(target, position, speed)
  fleets = 0
  slowest = 0.0 # arrival time of the fleet directly ahead
  position.zip(speed).sort_by { |pos, _| -pos }.each do |pos, spd| # nearest to the town first
    time = (target - pos).fdiv(spd)
    # Slower than everything ahead: it never catches up and heads a new fleet.
    next unless time > slowest

    fleets += 1
    slowest = time
  end
  fleets
end
