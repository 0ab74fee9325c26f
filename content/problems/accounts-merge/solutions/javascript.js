/**
 * @param {string[][]} accounts
 * @return {string[][]}
 */
function accountsMerge(accounts) {
  // Graph of addresses: the first address of each account is linked to the others of that account.
  const links = new Map();
  const nameOf = new Map();
  for (const [name, ...emails] of accounts) {
    for (const email of emails) {
      if (!links.has(email)) links.set(email, []);
      nameOf.set(email, name);
    }
    for (const email of emails.slice(1)) {
      links.get(emails[0]).push(email);
      links.get(email).push(emails[0]);
    }
  }
  // Each connected group of addresses is one person.
  const seen = new Set();
  const merged = [];
  for (const start of links.keys()) {
    if (seen.has(start)) continue;
    seen.add(start);
    const group = [];
    const stack = [start];
    while (stack.length > 0) {
      const email = stack.pop();
      group.push(email);
      for (const next of links.get(email)) {
        if (!seen.has(next)) {
          seen.add(next);
          stack.push(next);
        }
      }
    }
    group.sort();
    merged.push([nameOf.get(start), ...group]);
  }
  return merged;
}
