def num_rescue_boats(people, limit)
  weights = people.sort
  light = 0
  heavy = weights.length - 1
  boats = 0
  while light <= heavy
    # The heaviest leaves now; the lightest joins if there is room.
    light += 1 if weights[light] + weights[heavy] <= limit
    heavy -= 1
    boats += 1
  end
  boats
end
