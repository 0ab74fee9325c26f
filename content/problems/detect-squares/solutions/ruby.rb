class DetectSquares
  def initialize
    # x -> y -> number of dots at (x, y); missing entries read as 0
    @columns = Hash.new { |hash, x| hash[x] = Hash.new(0) }
  end

  def add(point)
    x, y = point
    @columns[x][y] += 1
  end

  def count(point)
    x, y = point
    return 0 unless @columns.key?(x)

    # The stored corner above or below the query fixes the side; try it to the left and to the right.
    @columns[x].sum do |ny, c|
      d = ny - y
      next 0 if d.zero?

      [x - d, x + d].sum do |nx|
        other = @columns.fetch(nx, nil)
        other ? c * other[y] * other[ny] : 0
      end
    end
  end
end
