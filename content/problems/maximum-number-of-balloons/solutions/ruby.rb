def max_number_of_balloons(text)
  have = text.chars.tally
  # The scarcest letter, measured in whole copies of the word, decides.
  "balloon".chars.tally.map { |ch, k| have.fetch(ch, 0) / k }.min
end
