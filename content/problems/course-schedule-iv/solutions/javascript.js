/**
 * @param {number} numCourses
 * @param {number[][]} prerequisites
 * @param {number[][]} queries
 * @return {boolean[]}
 */
function checkIfPrerequisite(numCourses, prerequisites, queries) {
  const next = Array.from({ length: numCourses }, () => []);
  for (const [a, b] of prerequisites) next[a].push(b);
  // For every course, collect the courses reachable from it with one search each.
  const reachable = [];
  for (let start = 0; start < numCourses; start++) {
    const seen = new Set();
    const stack = [start];
    while (stack.length > 0) {
      for (const course of next[stack.pop()]) {
        if (!seen.has(course)) {
          seen.add(course);
          stack.push(course);
        }
      }
    }
    reachable.push(seen);
  }
  return queries.map(([u, v]) => reachable[u].has(v));
}
