/**
 * @param {number[]} edges
 * @param {number} node1
 * @param {number} node2
 * @return {number}
 */
function closestMeetingNode(edges, node1, node2) {
  const n = edges.length;
  const walk = (start) => {
    const dist = new Array(n).fill(Infinity);
    for (let node = start, d = 0; node !== -1 && dist[node] === Infinity; node = edges[node], d++) {
      dist[node] = d;
    }
    return dist;
  };
  const from1 = walk(node1);
  const from2 = walk(node2);
  let answer = -1;
  let bestDistance = Infinity;
  // Scanning upwards and replacing only on a strictly better value keeps the smallest node on ties.
  for (let node = 0; node < n; node++) {
    const longer = Math.max(from1[node], from2[node]);
    if (longer < bestDistance) {
      bestDistance = longer;
      answer = node;
    }
  }
  return answer;
}
