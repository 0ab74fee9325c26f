DIRS = [[1, 0], [-1, 0], [0, 1], [0, -1]].freeze

def longest_increasing_path(matrix)
  m = matrix.size
  n = matrix[0].size
  neighbours = lambda do |r, c|
    DIRS.map { |dr, dc| [r + dr, c + dc] }.select { |a, b| a.between?(0, m - 1) && b.between?(0, n - 1) }
  end

  # lower[r][c]: strictly lower side neighbours not yet peeled
  lower = Array.new(m) do |r|
    Array.new(n) { |c| neighbours.call(r, c).count { |a, b| matrix[a][b] < matrix[r][c] } }
  end
  layer = (0...m).to_a.product((0...n).to_a).select { |r, c| lower[r][c].zero? }

  layers = 0
  until layer.empty?
    layers += 1
    next_layer = []
    layer.each do |r, c|
      neighbours.call(r, c).each do |a, b|
        next unless matrix[a][b] > matrix[r][c]

        lower[a][b] -= 1
        next_layer << [a, b] if lower[a][b].zero?
      end
    end
    layer = next_layer
  end
  layers
end
