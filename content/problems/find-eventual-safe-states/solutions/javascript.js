/**
 * @param {number[][]} graph
 * @return {number[]}
 */
function eventualSafeNodes(graph) {
  const n = graph.length;
  // 0 = not visited, 1 = on the current path (or found to reach a cycle), 2 = safe.
  const state = new Array(n).fill(0);
  const isSafe = (start) => {
    if (state[start] !== 0) return state[start] === 2;
    // Iterative depth-first search: each frame remembers which edge to try next.
    const stack = [[start, 0]];
    state[start] = 1;
    while (stack.length > 0) {
      const frame = stack[stack.length - 1];
      const [node, edge] = frame;
      if (edge === graph[node].length) {
        state[node] = 2;
        stack.pop();
        continue;
      }
      frame[1]++;
      const next = graph[node][edge];
      if (state[next] === 1) return false; // a cycle: every node still on the stack stays unsafe
      if (state[next] === 0) {
        state[next] = 1;
        stack.push([next, 0]);
      }
    }
    return true;
  };
  const result = [];
  for (let node = 0; node < n; node++) {
    if (isSafe(node)) result.push(node);
  }
  return result;
}
