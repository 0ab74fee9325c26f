def cal_points(operations)
  scores = []
  total = 0
  operations.each do |op|
    if op == 'C'
      total -= scores.pop
      next
    end
    score =
      case op
      when '+' then scores[-1] + scores[-2]
      when 'D' then 2 * scores[-1]
      else Integer(op)
      end
    scores.push(score)
    total += score
  end
  total
end
