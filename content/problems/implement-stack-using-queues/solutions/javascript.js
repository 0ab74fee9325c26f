// A queue with the standard operations only: add to the back, peek at or remove from the front, size.
class Queue {
  constructor() {
    this.items = [];
    this.head = 0;
  }
  add(x) { this.items.push(x); }
  peek() { return this.items[this.head]; }
  remove() { return this.items[this.head++]; }
  size() { return this.items.length - this.head; }
}

class MyStack {
  constructor() {
    this.main = new Queue();
  }

  /** @param {number} x @return {void} */
  push(x) {
    // Move everything into a fresh queue behind x, so x sits at the front.
    const fresh = new Queue();
    fresh.add(x);
    while (this.main.size() > 0) fresh.add(this.main.remove());
    this.main = fresh;
  }

  /** @return {number} */
  pop() { return this.main.remove(); }

  /** @return {number} */
  top() { return this.main.peek(); }

  /** @return {boolean} */
  empty() { return this.main.size() === 0; }
}
