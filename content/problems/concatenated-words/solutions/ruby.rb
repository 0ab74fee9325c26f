require "set"

def find_all_concatenated_words_in_a_dict(words)
  known = words.to_set
  words.select do |word|
    n = word.size
    ok = [true] + [false] * n # ok[i]: word[0, i] cuts into listed words
    (1..n).each do |i|
      first = i == n ? 1 : 0 # the whole word may not be its own single piece
      ok[i] = (first...i).any? { |j| ok[j] && known.include?(word[j...i]) }
    end
    ok[n]
  end
end
