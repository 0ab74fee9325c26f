def full_justify(words, max_width)
  lines = []
  i = 0
  while i < words.length
    # Pack: take words while they fit with one space between each two.
    j = i + 1
    width = words[i].length
    while j < words.length && width + 1 + words[j].length <= max_width
      width += 1 + words[j].length
      j += 1
    end
    line = words[i...j]
    if j == words.length || line.length == 1
      # Last line or a lone word: single spaces, padded on the right.
      lines << line.join(' ').ljust(max_width)
    else
      gaps = line.length - 1
      spaces = max_width - (width - gaps) # width counted one space per gap
      even, extra = spaces.divmod(gaps)
      text = +line[0]
      line.drop(1).each_with_index do |word, k|
        # The first `extra` gaps take one more space than the rest.
        text << ' ' * (even + (k < extra ? 1 : 0)) << word
      end
      lines << text
    end
    i = j
  end
  lines
end
