/**
 * @param {string} path
 * @return {string}
 */
function simplifyPath(path) {
  const stack = [];
  let i = 0;
  while (i < path.length) {
    // Read one name between slashes.
    while (i < path.length && path[i] === "/") i++;
    let j = i;
    while (j < path.length && path[j] !== "/") j++;
    const name = path.slice(i, j);
    if (name === "..") stack.pop();
    else if (name !== "" && name !== ".") stack.push(name);
    i = j;
  }
  return `/${stack.join("/")}`;
}
