def min_deletions(s)
  counts = s.each_char.tally.values
  letters = Array.new(counts.max + 1, 0) # letters[f]: how many letters occur f times
  counts.each { |count| letters[count] += 1 }
  deletions = 0
  (letters.length - 1).downto(1) do |f|
    next unless letters[f] > 1

    extra = letters[f] - 1 # one letter keeps this level, the rest drop one
    deletions += extra
    letters[f - 1] += extra
  end
  deletions
end
