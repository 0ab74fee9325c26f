def search_matrix(matrix, target)
  cols = matrix[0].size
  # Position k of the rows read one after another is the cell matrix[k / cols][k % cols];
  # bsearch finds the first position whose value is at least the target.
  k = (0...matrix.size * cols).bsearch { |pos| matrix[pos / cols][pos % cols] >= target }
  !k.nil? && matrix[k / cols][k % cols] == target
end
