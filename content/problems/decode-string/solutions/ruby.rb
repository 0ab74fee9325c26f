def decode_string(s)
  stack = [] # [text before the block, its count] for each open "["
  current = +""
  count = 0
  s.each_char do |ch|
    case ch
    when /\d/
      count = count * 10 + ch.to_i
    when "["
      stack.push([current, count])
      current = +""
      count = 0
    when "]"
      before, times = stack.pop
      current = before << current * times
    else
      current << ch
    end
  end
  current
end
