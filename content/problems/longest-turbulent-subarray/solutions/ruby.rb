def max_turbulence_size(arr)
  best = run = 1
  previous = 0 # direction of the last step: -1, 0 or 1
  arr.each_cons(2) do |a, b|
    step = b <=> a
    run = if step.zero?
            1
          elsif step == -previous
            run + 1 # the direction turned, so the stretch carries on
          else
            2 # nothing before the pair can belong to a stretch through b
          end
    previous = step
    best = run if run > best
  end
  best
end
