KEYPAD = {
  "2" => "abc", "3" => "def", "4" => "ghi", "5" => "jkl",
  "6" => "mno", "7" => "pqrs", "8" => "tuv", "9" => "wxyz"
}.freeze

def letter_combinations(digits)
  return [] if digits.empty?

  result = []
  path = []
  spell = lambda do |i|
    if i == digits.length
      result << path.join
      return
    end
    KEYPAD[digits[i]].each_char do |letter|
      path.push(letter)
      spell.call(i + 1)
      path.pop
    end
  end
  spell.call(0)
  result
end
