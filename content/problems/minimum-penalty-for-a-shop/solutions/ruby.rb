def best_closing_time(customers)
  # score is the penalty of closing after hour i, minus the penalty of closing at once.
  score = best = best_hour = 0
  customers.each_char.with_index do |c, i|
    score += c == 'Y' ? -1 : 1
    next unless score < best # strictly less: the earliest tie stays

    best = score
    best_hour = i + 1
  end
  best_hour
end
