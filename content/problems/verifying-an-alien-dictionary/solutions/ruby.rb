def is_alien_sorted(words, order)
  rank = {}
  order.each_char.with_index { |letter, i| rank[letter] = i }

  words.each_cons(2).none? do |a, b|
    i = (0...[a.size, b.size].min).find { |k| a[k] != b[k] }
    # No differing letter: a longer first word means the second is its prefix.
    i.nil? ? a.size > b.size : rank[a[i]] > rank[b[i]]
  end
end
