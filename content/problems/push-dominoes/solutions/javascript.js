/**
 * @param {string} dominoes
 * @return {string}
 */
function pushDominoes(dominoes) {
  const n = dominoes.length;
  // Net force on each domino: pushes to the right are positive and weaken with distance.
  const force = new Array(n).fill(0);
  let push = 0;
  for (let i = 0; i < n; i++) {
    if (dominoes[i] === "R") push = n;
    else if (dominoes[i] === "L") push = 0;
    else push = Math.max(push - 1, 0);
    force[i] += push;
  }
  push = 0;
  for (let i = n - 1; i >= 0; i--) {
    if (dominoes[i] === "L") push = n;
    else if (dominoes[i] === "R") push = 0;
    else push = Math.max(push - 1, 0);
    force[i] -= push;
  }
  return force.map((f) => (f > 0 ? "R" : f < 0 ? "L" : ".")).join("");
}
