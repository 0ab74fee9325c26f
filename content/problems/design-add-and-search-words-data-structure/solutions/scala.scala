class WordDictionary() {
  private class Node {
    val children = new Array[Node](26) // one slot per letter a-z
    var isWord = false
  }

  private val root = new Node

  def addWord(word: String): Unit = {
    var node = root
    for (letter <- word) {
      val i = letter - 'a'
      if (node.children(i) == null) node.children(i) = new Node
      node = node.children(i)
    }
    node.isWord = true
  }

  def search(word: String): Boolean = matches(word, root, 0)

  private def matches(word: String, node: Node, i: Int): Boolean = {
    if (i == word.length) node.isWord
    else if (word(i) == '.') {
      // A dot may stand for any letter the trie has here; one matching branch is enough.
      node.children.exists(child => child != null && matches(word, child, i + 1))
    } else {
      val child = node.children(word(i) - 'a')
      child != null && matches(word, child, i + 1)
    }
  }
}
