def sum_numbers(root, prefix = 0)
  return 0 if root.nil?
  number = prefix * 10 + root.val
  return number if root.left.nil? && root.right.nil?
  sum_numbers(root.left, number) + sum_numbers(root.right, number)
end
