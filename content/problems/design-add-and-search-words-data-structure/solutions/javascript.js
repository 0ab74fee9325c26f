class WordDictionary {
  constructor() {
    // A trie: each node maps a letter to the next node, and the key "end" marks a complete word.
    this.root = new Map();
  }

  /** @param {string} word @return {void} */
  addWord(word) {
    let node = this.root;
    for (const ch of word) {
      if (!node.has(ch)) node.set(ch, new Map());
      node = node.get(ch);
    }
    node.set("end", true);
  }

  /** @param {string} word @return {boolean} */
  search(word) {
    // Breadth-first over the pattern: the set of trie nodes reachable after each character.
    let frontier = [this.root];
    for (const ch of word) {
      const next = [];
      for (const node of frontier) {
        if (ch === ".") {
          for (const [key, child] of node) if (key !== "end") next.push(child);
        } else if (node.has(ch)) {
          next.push(node.get(ch));
        }
      }
      if (next.length === 0) return false;
      frontier = next;
    }
    return frontier.some((node) => node.has("end"));
  }
}
