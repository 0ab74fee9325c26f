/**
 * @param {string} instructions
 * @return {boolean}
 */
function isRobotBounded(instructions) {
  // After four runs the robot has turned by a multiple of 360 degrees; it is bounded
  // exactly when those four runs bring it back to the origin.
  const moves = [[0, 1], [1, 0], [0, -1], [-1, 0]]; // north, east, south, west
  let x = 0;
  let y = 0;
  let facing = 0;
  for (let run = 0; run < 4; run++) {
    for (const step of instructions) {
      if (step === "G") {
        x += moves[facing][0];
        y += moves[facing][1];
      } else if (step === "R") facing = (facing + 1) % 4;
      else facing = (facing + 3) % 4;
    }
  }
  return x === 0 && y === 0;
}
