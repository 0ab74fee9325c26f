/**
 * @param {string} s
 * @return {boolean}
 */
function checkValidString(s) {
  // Two stacks of indices: unmatched '(' and unused '*'.
  const opens = [];
  const stars = [];
  for (let i = 0; i < s.length; i++) {
    if (s[i] === "(") opens.push(i);
    else if (s[i] === "*") stars.push(i);
    else if (opens.length > 0) opens.pop();
    else if (stars.length > 0) stars.pop();
    else return false;
  }
  // Each leftover '(' needs a star after it to act as its ')'.
  while (opens.length > 0) {
    if (stars.length === 0 || stars[stars.length - 1] < opens[opens.length - 1]) return false;
    opens.pop();
    stars.pop();
  }
  return true;
}
