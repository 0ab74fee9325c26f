VALUE = { "I" => 1, "V" => 5, "X" => 10, "L" => 50, "C" => 100, "D" => 500, "M" => 1000 }.freeze

# @param {String} s
# @return {Integer}
def roman_to_int(s)
  values = s.chars.map { |ch| VALUE[ch] }
  # a symbol smaller than its right neighbour is the first half of a subtracting pair
  values.each_with_index.sum do |v, i|
    i + 1 < values.length && v < values[i + 1] ? -v : v
  end
end
