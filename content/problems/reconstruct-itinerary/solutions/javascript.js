/**
 * @param {string[][]} tickets
 * @return {string[]}
 */
function findItinerary(tickets) {
  const outgoing = new Map();
  for (const [from, to] of tickets) {
    if (!outgoing.has(from)) outgoing.set(from, []);
    outgoing.get(from).push(to);
  }
  // Sorted descending, so the smallest destination sits at the end and pop() takes it.
  for (const list of outgoing.values()) list.sort((a, b) => (a < b ? 1 : a > b ? -1 : 0));
  const reversedRoute = [];
  // An airport joins the route only when all its tickets are used: dead ends are recorded first.
  const visit = (airport) => {
    const list = outgoing.get(airport) ?? [];
    while (list.length > 0) visit(list.pop());
    reversedRoute.push(airport);
  };
  visit("JFK");
  return reversedRoute.reverse();
}
