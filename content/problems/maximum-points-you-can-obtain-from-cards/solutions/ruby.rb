def max_score(card_points, k)
  total = card_points.first(k).sum
  best = total
  (1..k).each do |i|
    # give back the last front card, take one more from the back
    total += card_points[-i] - card_points[k - i]
    best = total if total > best
  end
  best
end
