def eval_rpn(tokens)
  stack = []
  tokens.each do |token|
    unless %w[+ - * /].include?(token)
      stack.push(token.to_i)
      next
    end
    right = stack.pop # produced last, so it is the right operand
    left = stack.pop
    stack.push(
      case token
      when '+' then left + right
      when '-' then left - right
      when '*' then left * right
      else left.quo(right).truncate # Ruby's Integer#/ rounds down; quo is exact, truncate cuts toward zero
      end
    )
  end
  stack.last
end
