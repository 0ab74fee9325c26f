def rotate(matrix)
  n = matrix.length
  (0...n / 2).each do |layer|
    last = n - 1 - layer
    (0...last - layer).each do |k|
      # turn one cycle of four cells: left -> top -> right -> bottom -> left
      matrix[layer][layer + k], matrix[layer + k][last], matrix[last][last - k], matrix[last - k][layer] =
        matrix[last - k][layer], matrix[layer][layer + k], matrix[layer + k][last], matrix[last][last - k]
    end
  end
  nil
end
