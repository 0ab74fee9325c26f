def is_n_straight_hand(hand, group_size)
  return false unless (hand.length % group_size).zero?

  count = hand.tally
  count.keys.sort.each do |value|
    runs = count[value]
    next if runs.zero?

    # every copy left of the smallest value must open its own run
    (value...value + group_size).each do |card|
      return false if count.fetch(card, 0) < runs

      count[card] -= runs
    end
  end
  true
end
