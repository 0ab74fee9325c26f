def ship_within_days(weights, days)
  fits = lambda do |limit|
    count = 1
    load = 0
    weights.each do |w|
      if load + w > limit # w starts the next day
        count += 1
        return false if count > days
        load = 0
      end
      load += w
    end
    true
  end
  # A higher limit never needs more days, so bsearch finds the first one that fits.
  (weights.max..weights.sum).bsearch { |limit| fits.call(limit) }
end
