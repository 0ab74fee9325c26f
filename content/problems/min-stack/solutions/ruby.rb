class MinStack
  def initialize
    @values = []
    @minima = [] # every value that was at most the minimum when it arrived
  end

  def push(val)
    @values.push(val)
    @minima.push(val) if @minima.empty? || val <= @minima.last
  end

  def pop
    @minima.pop if @values.pop == @minima.last
  end

  def top
    @values.last
  end

  def get_min
    @minima.last
  end
end
