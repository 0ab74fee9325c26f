class BSTIterator {
  /** @param {TreeNode|null} root */
  constructor(root) {
    // The node whose subtree has not been entered yet, and the ancestors still waiting for their turn.
    this.current = root;
    this.waiting = [];
  }

  /** @return {number} */
  next() {
    while (this.current !== null) {
      this.waiting.push(this.current);
      this.current = this.current.left;
    }
    const node = this.waiting.pop();
    this.current = node.right;
    return node.val;
  }

  /** @return {boolean} */
  hasNext() {
    return this.current !== null || this.waiting.length > 0;
  }
}
