# @param {Integer[][]} grid
# @return {Integer}
def grid_game(grid)
  top_right = grid[0].sum # top row right of the turn column
  bottom_left = 0         # bottom row left of the turn column
  grid[0].each_index.map do |c|
    top_right -= grid[0][c]
    # The second robot can take only one of the two pieces, and takes the larger.
    second = [top_right, bottom_left].max
    bottom_left += grid[1][c]
    second
  end.min
end
