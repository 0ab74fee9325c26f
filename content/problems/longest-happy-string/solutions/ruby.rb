def longest_diverse_string(a, b, c)
  left = { "a" => a, "b" => b, "c" => c }
  tune = +""
  loop do
    big, mid = left.keys.sort_by { |letter| -left[letter] }
    take = [2, left[big]].min
    tune << big * take
    return tune if left[mid].zero? # nothing can separate another pair of big

    left[big] -= take
    # A separator only while big still leads; otherwise mid leads the next round anyway.
    if left[big] >= left[mid]
      tune << mid
      left[mid] -= 1
    end
  end
end
