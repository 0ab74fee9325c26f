OPENER = { ')' => '(', ']' => '[', '}' => '{' }.freeze

def is_valid(s)
  stack = []
  s.each_char do |ch|
    want = OPENER[ch]
    if want.nil?
      stack.push(ch)
    elsif stack.pop != want # pop on an empty stack gives nil, which matches nothing
      return false
    end
  end
  stack.empty?
end
