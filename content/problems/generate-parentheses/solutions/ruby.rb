def generate_parenthesis(n)
  result = []
  prefix = +''
  extend_prefix = lambda do |opened, closed|
    if closed == n
      result << prefix.dup
      next
    end
    if opened < n
      prefix << '('
      extend_prefix.call(opened + 1, closed)
      prefix.chop!
    end
    if closed < opened # a ')' needs an unmatched '(' before it
      prefix << ')'
      extend_prefix.call(opened, closed + 1)
      prefix.chop!
    end
  end
  extend_prefix.call(0, 0)
  result
end
