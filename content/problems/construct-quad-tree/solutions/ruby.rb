class Node
  attr_accessor :val, :isLeaf, :topLeft, :topRight, :bottomLeft, :bottomRight

  def initialize(val = false, isLeaf = false, topLeft = nil, topRight = nil, bottomLeft = nil, bottomRight = nil)
    @val = val
    @isLeaf = isLeaf
    @topLeft = topLeft
    @topRight = topRight
    @bottomLeft = bottomLeft
    @bottomRight = bottomRight
  end
end

def construct(grid)
  build = lambda do |top, left, size|
    return Node.new(grid[top][left] == 1, true) if size == 1

    half = size / 2
    quarters = [[top, left], [top, left + half], [top + half, left], [top + half, left + half]]
               .map { |r, c| build.call(r, c, half) }
    # Four leaves that agree describe one uniform square.
    if quarters.all? { |q| q.isLeaf && q.val == quarters[0].val }
      Node.new(quarters[0].val, true)
    else
      Node.new(true, false, *quarters)
    end
  end
  build.call(0, 0, grid.size)
end
