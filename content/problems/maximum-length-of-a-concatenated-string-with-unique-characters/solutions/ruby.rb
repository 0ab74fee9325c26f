def max_length(arr)
  masks = []
  lengths = []
  arr.each do |word|
    mask = word.each_char.reduce(0) { |acc, letter| acc | (1 << (letter.ord - 97)) }
    # A string that repeats a letter has fewer bits than letters: never usable.
    next unless mask.digits(2).sum == word.length

    masks << mask
    lengths << word.length
  end

  n = masks.length
  room = Array.new(n + 1, 0) # room[i]: total length of the strings from i on
  (n - 1).downto(0) { |i| room[i] = room[i + 1] + lengths[i] }
  best = 0

  choose = lambda do |i, used, length|
    best = [best, length].max
    return if i == n || [26, length + room[i]].min <= best # nothing below can beat best

    choose.call(i + 1, used | masks[i], length + lengths[i]) if (used & masks[i]).zero?
    choose.call(i + 1, used, length)
  end

  choose.call(0, 0, 0)
  best
end
