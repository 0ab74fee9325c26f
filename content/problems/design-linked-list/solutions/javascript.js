class MyLinkedList {
  constructor() {
    this.head = null; // nodes are plain objects { val, next }
    this.length = 0;
  }

  /** Returns the node at position index, which the caller has checked exists. */
  nodeAt(index) {
    let node = this.head;
    for (let i = 0; i < index; i++) node = node.next;
    return node;
  }

  /** @param {number} index @return {number} */
  get(index) {
    return index >= 0 && index < this.length ? this.nodeAt(index).val : -1;
  }

  /** @param {number} val @return {void} */
  addAtHead(val) {
    this.head = { val, next: this.head };
    this.length++;
  }

  /** @param {number} val @return {void} */
  addAtTail(val) {
    this.addAtIndex(this.length, val);
  }

  /** @param {number} index @param {number} val @return {void} */
  addAtIndex(index, val) {
    if (index < 0 || index > this.length) return;
    if (index === 0) {
      this.addAtHead(val);
      return;
    }
    const before = this.nodeAt(index - 1);
    before.next = { val, next: before.next };
    this.length++;
  }

  /** @param {number} index @return {void} */
  deleteAtIndex(index) {
    if (index < 0 || index >= this.length) return;
    if (index === 0) this.head = this.head.next;
    else {
      const before = this.nodeAt(index - 1);
      before.next = before.next.next;
    }
    this.length--;
  }
}
