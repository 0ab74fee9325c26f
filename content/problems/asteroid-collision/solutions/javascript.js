/**
 * @param {number[]} asteroids
 * @return {number[]}
 */
function asteroidCollision(asteroids) {
  const line = [];
  for (let rock of asteroids) {
    // `rock` becomes 0 once it has shattered.
    while (rock < 0 && line.length > 0 && line[line.length - 1] > 0) {
      const ahead = line[line.length - 1];
      if (ahead <= -rock) line.pop();
      if (ahead >= -rock) rock = 0;
    }
    if (rock !== 0) line.push(rock);
  }
  return line;
}
