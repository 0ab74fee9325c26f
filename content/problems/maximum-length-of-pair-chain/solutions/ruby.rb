def find_longest_chain(pairs)
  count = 0
  finish = -Float::INFINITY
  pairs.sort_by { |_, right| right }.each do |left, right|
    # the earliest-ending show leaves the most room for the rest
    next unless left > finish

    count += 1
    finish = right
  end
  count
end
