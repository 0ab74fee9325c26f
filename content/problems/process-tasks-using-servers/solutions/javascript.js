class Heap {
  constructor(less) {
    this.items = [];
    this.less = less;
  }

  get size() {
    return this.items.length;
  }

  peek() {
    return this.items[0];
  }

  push(item) {
    const a = this.items;
    a.push(item);
    for (let i = a.length - 1; i > 0; ) {
      const p = (i - 1) >> 1;
      if (!this.less(a[i], a[p])) break;
      [a[i], a[p]] = [a[p], a[i]];
      i = p;
    }
  }

  pop() {
    const a = this.items;
    const top = a[0];
    const last = a.pop();
    if (a.length) {
      a[0] = last;
      for (let i = 0; ; ) {
        let m = i;
        for (const c of [2 * i + 1, 2 * i + 2]) if (c < a.length && this.less(a[c], a[m])) m = c;
        if (m === i) break;
        [a[i], a[m]] = [a[m], a[i]];
        i = m;
      }
    }
    return top;
  }
}

/**
 * @param {number[]} servers
 * @param {number[]} tasks
 * @return {number[]}
 */
function assignTasks(servers, tasks) {
  const byWeight = (a, b) => servers[a] < servers[b] || (servers[a] === servers[b] && a < b);
  const idle = new Heap(byWeight);
  servers.forEach((_, i) => idle.push(i));
  // Running servers as [freeAt, index], earliest first, weight and index breaking ties.
  const running = new Heap((a, b) => a[0] < b[0] || (a[0] === b[0] && byWeight(a[1], b[1])));
  const result = [];
  let now = 0;
  tasks.forEach((duration, j) => {
    now = Math.max(now, j);
    if (idle.size === 0) now = Math.max(now, running.peek()[0]);
    while (running.size && running.peek()[0] <= now) idle.push(running.pop()[1]);
    const server = idle.pop();
    result.push(server);
    running.push([now + duration, server]);
  });
  return result;
}
