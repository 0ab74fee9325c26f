def word_break(s, word_dict)
  words = word_dict.to_set
  lengths = word_dict.map(&:size).uniq.sort
  splits = [true] + [false] * s.size # splits[end]: s[0, end) splits into words
  (1..s.size).each do |stop|
    splits[stop] = lengths.take_while { |size| size <= stop }
                          .any? { |size| splits[stop - size] && words.include?(s[stop - size, size]) }
  end
  splits[s.size]
end
