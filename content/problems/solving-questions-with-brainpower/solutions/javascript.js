/**
 * @param {number[][]} questions
 * @return {number}
 */
function mostPoints(questions) {
  const n = questions.length;
  // reach[i]: the most points earned on the way to deciding about question i (index n = done).
  const reach = new Array(n + 1).fill(0);
  for (let i = 0; i < n; i++) {
    const [points, brainpower] = questions[i];
    reach[i + 1] = Math.max(reach[i + 1], reach[i]); // pass on question i
    const next = Math.min(n, i + brainpower + 1);
    reach[next] = Math.max(reach[next], reach[i] + points); // solve it
  }
  return reach[n];
}
