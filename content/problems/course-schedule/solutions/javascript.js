/**
 * @param {number} numCourses
 * @param {number[][]} prerequisites
 * @return {boolean}
 */
function canFinish(numCourses, prerequisites) {
  const needs = Array.from({ length: numCourses }, () => []);
  for (const [course, before] of prerequisites) needs[course].push(before);
  // 0 = unvisited, 1 = on the current path, 2 = known to be finishable.
  const state = new Array(numCourses).fill(0);
  const hasCycle = (start) => {
    const stack = [[start, 0]];
    state[start] = 1;
    while (stack.length > 0) {
      const frame = stack[stack.length - 1];
      const course = frame[0];
      if (frame[1] === needs[course].length) {
        state[course] = 2;
        stack.pop();
        continue;
      }
      const next = needs[course][frame[1]++];
      if (state[next] === 1) return true; // reached a course that is still waiting on this path
      if (state[next] === 0) {
        state[next] = 1;
        stack.push([next, 0]);
      }
    }
    return false;
  };
  for (let c = 0; c < numCourses; c++) {
    if (state[c] === 0 && hasCycle(c)) return false;
  }
  return true;
}
