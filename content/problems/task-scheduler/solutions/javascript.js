/**
 * @param {string[]} tasks
 * @param {number} n
 * @return {number}
 */
function leastInterval(tasks, n) {
  // Simulate: at each unit run the available type with the most tasks left; a type then waits n units.
  const left = new Map();
  for (const t of tasks) left.set(t, (left.get(t) ?? 0) + 1);
  const readyAt = new Map([...left.keys()].map((t) => [t, 0]));
  let time = 0;
  let remaining = tasks.length;
  while (remaining > 0) {
    let best = null;
    for (const [t, c] of left) {
      if (c > 0 && readyAt.get(t) <= time && (best === null || c > left.get(best))) best = t;
    }
    if (best !== null) {
      left.set(best, left.get(best) - 1);
      readyAt.set(best, time + n + 1);
      remaining--;
      time++;
    } else {
      // Nothing can run: jump to the moment the earliest waiting type is ready.
      let next = Infinity;
      for (const [t, c] of left) if (c > 0) next = Math.min(next, readyAt.get(t));
      time = next;
    }
  }
  return time;
}
