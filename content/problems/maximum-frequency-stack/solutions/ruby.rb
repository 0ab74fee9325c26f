class FreqStack
  def initialize
    @count = Hash.new(0)
    # @levels[f - 1] holds, oldest first, the values whose f-th occurrence is still in.
    @levels = []
  end

  def push(val)
    level = @count[val] += 1
    @levels.push([]) if level > @levels.size
    @levels[level - 1].push(val)
  end

  def pop
    top = @levels.last
    val = top.pop
    @levels.pop if top.empty? # the level below holds every value of this one
    @count[val] -= 1
    val
  end
end
