/**
 * @param {number[][]} board
 * @return {number}
 */
function snakesAndLadders(board) {
  const n = board.length;
  const target = n * n;
  // Square s (from 1) sits in the row counted from the bottom, with the direction alternating per row.
  const destination = (square) => {
    const index = square - 1;
    const fromBottom = Math.floor(index / n);
    const offset = index % n;
    const row = n - 1 - fromBottom;
    const col = fromBottom % 2 === 0 ? offset : n - 1 - offset;
    return board[row][col] === -1 ? square : board[row][col];
  };
  const dist = new Array(target + 1).fill(-1);
  dist[1] = 0;
  const queue = [1];
  for (let head = 0; head < queue.length; head++) {
    const square = queue[head];
    for (let roll = 1; roll <= 6 && square + roll <= target; roll++) {
      const landing = destination(square + roll);
      if (dist[landing] !== -1) continue;
      dist[landing] = dist[square] + 1;
      queue.push(landing);
    }
  }
  return dist[target];
}
