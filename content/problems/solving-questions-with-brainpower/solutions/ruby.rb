def most_points(questions)
  n = questions.size
  best = Array.new(n + 1, 0) # best[i]: most points from question i to the end
  (n - 1).downto(0) do |i|
    points, brainpower = questions[i]
    resume = [n, i + brainpower + 1].min # first question open after answering i
    best[i] = [best[i + 1], points + best[resume]].max
  end
  best[0]
end
