# @param {String} dominoes
# @return {String}
def push_dominoes(dominoes)
  # A virtual L before the line and R after it push nothing into it.
  line = "L#{dominoes}R"
  result = +''
  left = 0
  (1...line.length).each do |right|
    b = line[right]
    next if b == '.'

    a = line[left]
    gap = right - left - 1
    result << a if left.positive?
    result << if a == b
                a * gap # both ends fall the same way
              elsif a == 'L'
                '.' * gap # L ... R: both ends fall away
              else
                # R ... L: the halves fall towards the middle; an odd middle domino stays up.
                'R' * (gap / 2) + '.' * (gap % 2) + 'L' * (gap / 2)
              end
    left = right
  end
  result
end
