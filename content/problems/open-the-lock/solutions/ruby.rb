def open_lock(deadends, target)
  blocked = deadends.to_set
  return -1 if blocked.include?("0000")
  return 0 if target == "0000"

  front = Set["0000"]
  back = Set[target]
  seen = Set["0000", target]
  turns = 0
  until front.empty? || back.empty?
    front, back = back, front if front.size > back.size # always grow the smaller side
    turns += 1
    next_front = Set.new
    front.each do |combo|
      4.times do |i|
        [1, 9].each do |step| # +9 is -1 modulo 10
          nxt = combo.dup
          nxt[i] = ((combo[i].to_i + step) % 10).to_s
          return turns if back.include?(nxt)
          next if blocked.include?(nxt) || seen.include?(nxt)

          seen << nxt
          next_front << nxt
        end
      end
    end
    front = next_front
  end
  -1
end
