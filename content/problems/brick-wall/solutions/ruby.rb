# @param {Integer[][]} wall
# @return {Integer}
def least_bricks(wall)
  joints = Hash.new(0) # distance from the left edge -> rows with a joint there
  wall.each do |row|
    edge = 0
    row[0...-1].each { |width| joints[edge += width] += 1 } # the last brick ends at the wall's edge
  end
  wall.size - (joints.values.max || 0)
end
