def partition_labels(s)
  last = {}
  s.each_char.with_index { |c, i| last[c] = i }
  sizes = []
  start = 0
  finish = 0
  s.each_char.with_index do |c, i|
    finish = [finish, last[c]].max
    next unless i == finish

    # no letter seen so far appears after i: cut here
    sizes << finish - start + 1
    start = i + 1
  end
  sizes
end
