class Trie() {
  private class Node {
    val children = new Array[Node](26) // one slot per letter a-z
    var isWord = false
  }

  private val root = new Node

  def insert(word: String): Unit = {
    var node = root
    for (letter <- word) {
      val i = letter - 'a'
      if (node.children(i) == null) node.children(i) = new Node
      node = node.children(i)
    }
    node.isWord = true
  }

  def search(word: String): Boolean = {
    val node = find(word)
    node != null && node.isWord
  }

  def startsWith(prefix: String): Boolean = find(prefix) != null

  // The node that text leads to, or null when the path breaks off.
  private def find(text: String): Node = {
    var node = root
    var k = 0
    while (node != null && k < text.length) {
      node = node.children(text(k) - 'a')
      k += 1
    }
    node
  }
}
