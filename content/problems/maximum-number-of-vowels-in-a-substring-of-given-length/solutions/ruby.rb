def max_vowels(s, k)
  vowel = ->(ch) { "aeiou".include?(ch) }
  count = 0 # vowels in the piece ending at index i
  best = 0
  s.each_char.with_index do |ch, i|
    count += 1 if vowel.(ch)
    count -= 1 if i >= k && vowel.(s[i - k]) # that vowel just left the piece
    best = count if count > best
    break if best == k # a piece of only vowels cannot be beaten
  end
  best
end
