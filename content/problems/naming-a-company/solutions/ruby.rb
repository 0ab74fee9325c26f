def distinct_names(ideas)
  mask = Hash.new(0) # ending -> bit c set when letter c precedes it
  ideas.each { |idea| mask[idea[1..]] |= 1 << (idea.ord - 'a'.ord) }
  # free[a][b]: ideas starting with a whose ending does not already follow b.
  free = Array.new(26) { Array.new(26, 0) }
  ideas.each do |idea|
    a = idea.ord - 'a'.ord
    m = mask[idea[1..]]
    26.times { |b| free[a][b] += 1 if m[b].zero? }
  end
  total = 0
  26.times do |a|
    26.times { |b| total += free[a][b] * free[b][a] if a != b }
  end
  total
end
