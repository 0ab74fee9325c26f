/**
 * @param {number[][]} wall
 * @return {number}
 */
function leastBricks(wall) {
  const joints = new Map();
  let mostJoints = 0;
  for (const row of wall) {
    let position = 0;
    for (let i = 0; i + 1 < row.length; i++) {
      position += row[i];
      const count = (joints.get(position) ?? 0) + 1;
      joints.set(position, count);
      mostJoints = Math.max(mostJoints, count);
    }
  }
  return wall.length - mostJoints;
}
