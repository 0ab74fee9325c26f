def validate_stack_sequences(pushed, popped)
  stack = []
  next_pop = 0
  pushed.each do |value|
    stack.push(value)
    # A due plate on top must come off now; one push may free several.
    while !stack.empty? && stack.last == popped[next_pop]
      stack.pop
      next_pop += 1
    end
  end
  stack.empty?
end
