def word_pattern(pattern, s)
  words = s.split(' ')
  return false unless words.length == pattern.length

  word_of = {}
  letter_of = {}
  pattern.each_char.zip(words).all? do |letter, word|
    # ||= keeps an existing entry, so both must agree with this position.
    word_of[letter] ||= word
    letter_of[word] ||= letter
    word_of[letter] == word && letter_of[word] == letter
  end
end
