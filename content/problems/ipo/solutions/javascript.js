/**
 * @param {number} k
 * @param {number} w
 * @param {number[]} profits
 * @param {number[]} capital
 * @return {number}
 */
function findMaximizedCapital(k, w, profits, capital) {
  // Projects by required capital; a max-heap (by profit) holds those the company can already afford.
  const locked = profits.map((_, i) => i).sort((a, b) => capital[a] - capital[b]);
  const open = [];
  const push = (profit) => {
    open.push(profit);
    let i = open.length - 1;
    while (i > 0 && open[(i - 1) >> 1] < open[i]) {
      const p = (i - 1) >> 1;
      [open[p], open[i]] = [open[i], open[p]];
      i = p;
    }
  };
  const popMax = () => {
    const max = open[0];
    const last = open.pop();
    if (open.length) {
      open[0] = last;
      let i = 0;
      for (;;) {
        let m = i;
        for (const c of [2 * i + 1, 2 * i + 2]) if (c < open.length && open[c] > open[m]) m = c;
        if (m === i) break;
        [open[m], open[i]] = [open[i], open[m]];
        i = m;
      }
    }
    return max;
  };
  let next = 0;
  for (let done = 0; done < k; done++) {
    for (; next < locked.length && capital[locked[next]] <= w; next++) push(profits[locked[next]]);
    if (open.length === 0) break;
    // Taking the most profitable open project never hurts: more money only unlocks more projects.
    w += popMax();
  }
  return w;
}
