/**
 * @param {number[]} scores
 * @param {number[]} ages
 * @return {number}
 */
function bestTeamScore(scores, ages) {
  // Taking players by increasing score (ties by age), a team is valid when the ages never decrease.
  const order = scores.map((_, i) => i).sort((a, b) => scores[a] - scores[b] || ages[a] - ages[b]);
  const maxAge = Math.max(...ages);
  // Fenwick tree over ages holding prefix maxima: the best team so far whose oldest player is at most a given age.
  const tree = new Array(maxAge + 1).fill(0);
  const bestUpTo = (age) => {
    let best = 0;
    for (let a = age; a > 0; a -= a & -a) best = Math.max(best, tree[a]);
    return best;
  };
  const record = (age, value) => {
    for (let a = age; a <= maxAge; a += a & -a) tree[a] = Math.max(tree[a], value);
  };
  let answer = 0;
  for (const i of order) {
    const team = scores[i] + bestUpTo(ages[i]);
    record(ages[i], team);
    answer = Math.max(answer, team);
  }
  return answer;
}
