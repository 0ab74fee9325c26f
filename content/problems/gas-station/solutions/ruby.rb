def can_complete_circuit(gas, cost)
  return -1 if gas.sum < cost.sum

  start = 0
  tank = 0
  gas.zip(cost).each_with_index do |(fuel, burn), i|
    tank += fuel - burn
    next unless tank.negative?

    # no station from start to i can begin the trip
    start = i + 1
    tank = 0
  end
  start
end
