/**
 * @param {string} colors
 * @param {number[][]} edges
 * @return {number}
 */
function largestPathValue(colors, edges) {
  const n = colors.length;
  const next = Array.from({ length: n }, () => []);
  for (const [a, b] of edges) next[a].push(b);
  // counts[v * 26 + c]: most nodes of colour c on a path starting at v (filled once v is finished).
  const counts = new Int32Array(n * 26);
  const state = new Uint8Array(n); // 0 new, 1 on the current path, 2 finished
  let best = 0;
  for (let start = 0; start < n; start++) {
    if (state[start] !== 0) continue;
    const stack = [[start, 0]];
    state[start] = 1;
    while (stack.length > 0) {
      const frame = stack[stack.length - 1];
      const v = frame[0];
      if (frame[1] < next[v].length) {
        const w = next[v][frame[1]++];
        if (state[w] === 1) return -1; // back to a node on the current path: a cycle
        if (state[w] === 0) {
          state[w] = 1;
          stack.push([w, 0]);
        }
        continue;
      }
      // All successors are finished: combine their counts and add v's own colour.
      for (const w of next[v]) {
        for (let c = 0; c < 26; c++) counts[v * 26 + c] = Math.max(counts[v * 26 + c], counts[w * 26 + c]);
      }
      const own = v * 26 + colors.charCodeAt(v) - 97;
      counts[own]++;
      for (let c = 0; c < 26; c++) best = Math.max(best, counts[v * 26 + c]);
      state[v] = 2;
      stack.pop();
    }
  }
  return best;
}
