/**
 * @param {number} numCourses
 * @param {number[][]} prerequisites
 * @return {number[]}
 */
function findOrder(numCourses, prerequisites) {
  const needs = Array.from({ length: numCourses }, () => []);
  for (const [course, before] of prerequisites) needs[course].push(before);
  // Depth-first: a course is written out once everything it needs has been written.
  const state = new Array(numCourses).fill(0); // 0 new, 1 on the path, 2 written
  const order = [];
  for (let start = 0; start < numCourses; start++) {
    if (state[start] !== 0) continue;
    const stack = [[start, 0]];
    state[start] = 1;
    while (stack.length > 0) {
      const frame = stack[stack.length - 1];
      const course = frame[0];
      if (frame[1] === needs[course].length) {
        state[course] = 2;
        order.push(course);
        stack.pop();
        continue;
      }
      const next = needs[course][frame[1]++];
      if (state[next] === 1) return []; // a cycle of requirements
      if (state[next] === 0) {
        state[next] = 1;
        stack.push([next, 0]);
      }
    }
  }
  return order;
}
