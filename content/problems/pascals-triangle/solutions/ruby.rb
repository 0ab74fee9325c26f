# @param {Integer} num_rows
# @return {Integer[][]}
def generate(num_rows)
  triangle = [[1]]
  (num_rows - 1).times do
    above = triangle.last
    # Inner entries are the sums of neighbouring pairs above; both ends are 1.
    triangle << [1] + above.each_cons(2).map { |a, b| a + b } + [1]
  end
  triangle
end
