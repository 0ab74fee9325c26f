def multiply(num1, num2)
  a = num1.reverse.bytes.map { |c| c - 48 }
  b = num2.reverse.bytes.map { |c| c - 48 }
  # slots[p] collects everything that lands in place p
  slots = Array.new(a.length + b.length, 0)
  a.each_with_index do |x, i|
    b.each_with_index { |y, j| slots[i + j] += x * y }
  end
  (0...slots.length - 1).each do |p|
    slots[p + 1] += slots[p] / 10
    slots[p] %= 10
  end
  slots.pop while slots.length > 1 && slots.last.zero?
  slots.reverse.join
end
