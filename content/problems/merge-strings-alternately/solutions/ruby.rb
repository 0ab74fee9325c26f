def merge_alternately(word1, word2)
  shared = [word1.length, word2.length].min
  pairs = (0...shared).map { |i| word1[i] + word2[i] }.join
  # At most one of the two tails is non-empty.
  pairs + word1[shared..] + word2[shared..]
end
