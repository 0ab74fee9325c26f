class SeatManager
  def initialize(n)
    @next = 1 # seats @next..n have never been handed out
    @returned = [] # min-heap of seats given back, all below @next
  end

  def reserve
    if @returned.empty?
      @next += 1
      return @next - 1
    end
    seat = @returned[0]
    last = @returned.pop
    unless @returned.empty?
      @returned[0] = last
      i = 0
      loop do
        smallest = [i, 2 * i + 1, 2 * i + 2].select { |j| j < @returned.size }.min_by { |j| @returned[j] }
        break if smallest == i

        @returned[i], @returned[smallest] = @returned[smallest], @returned[i]
        i = smallest
      end
    end
    seat
  end

  def unreserve(seat_number)
    @returned << seat_number
    i = @returned.size - 1
    while i > 0 && @returned[(i - 1) / 2] > @returned[i]
      @returned[i], @returned[(i - 1) / 2] = @returned[(i - 1) / 2], @returned[i]
      i = (i - 1) / 2
    end
  end
end
