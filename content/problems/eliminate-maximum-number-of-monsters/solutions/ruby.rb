def eliminate_maximum(dist, speed)
  n = dist.length
  count = Array.new(n + 1, 0)
  dist.zip(speed).each do |d, s|
    count[[n, (d + s - 1) / s].min] += 1 # minute n or later can always wait
  end
  due = 0
  (1...n).each do |minute|
    due += count[minute]
    return minute if due > minute # more monsters at the gate than shots fired
  end
  n
end
