def daily_temperatures(temperatures)
  answer = Array.new(temperatures.length, 0)
  waiting = [] # day indices, temperatures never rising toward the top
  temperatures.each_with_index do |temp, i|
    # Today is the first warmer day for every cooler day on top.
    while !waiting.empty? && temperatures[waiting.last] < temp
      day = waiting.pop
      answer[day] = i - day
    end
    waiting.push(i)
  end
  answer
end
