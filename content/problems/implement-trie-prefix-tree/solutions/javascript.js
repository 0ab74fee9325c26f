class TrieNode {
  constructor() {
    this.children = new Array(26).fill(null); // one slot per letter a-z
    this.isWord = false;
  }
}

class Trie {
  constructor() {
    this.root = new TrieNode();
  }

  /** @param {string} word @return {void} */
  insert(word) {
    let node = this.root;
    for (const ch of word) {
      const i = ch.charCodeAt(0) - 97;
      if (node.children[i] === null) node.children[i] = new TrieNode();
      node = node.children[i];
    }
    node.isWord = true;
  }

  /** @param {string} word @return {boolean} */
  search(word) {
    const node = this.find(word);
    return node !== null && node.isWord;
  }

  /** @param {string} prefix @return {boolean} */
  startsWith(prefix) {
    return this.find(prefix) !== null;
  }

  find(text) {
    let node = this.root;
    for (const ch of text) {
      node = node.children[ch.charCodeAt(0) - 97];
      if (node === null) return null;
    }
    return node;
  }
}
