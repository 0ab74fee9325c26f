# @param {Integer[][]} mat
# @return {Integer}
def diagonal_sum(mat)
  n = mat.length
  mat.each_with_index.sum do |row, i|
    j = n - 1 - i
    # the shared centre cell counts once
    j == i ? row[i] : row[i] + row[j]
  end
end
