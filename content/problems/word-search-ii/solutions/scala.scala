object Solution {
  private class Node {
    val children = new Array[Node](26)
    var live = 0             // children still in the trie
    var word: String = null  // the word that ends here, until it is found
  }

  def findWords(board: Array[Array[Char]], words: Array[String]): List[String] = {
    val root = new Node
    for (word <- words) {
      var node = root
      for (letter <- word) {
        val i = letter - 'a'
        if (node.children(i) == null) {
          node.children(i) = new Node
          node.live += 1
        }
        node = node.children(i)
      }
      node.word = word
    }

    val rows = board.length
    val cols = board(0).length
    val found = mutable.ArrayBuffer[String]()

    def explore(r: Int, c: Int, parent: Node): Unit = {
      val letter = board(r)(c)
      val node = parent.children(letter - 'a')
      if (node.word != null) {
        found += node.word
        node.word = null // report each word once
      }
      board(r)(c) = '#' // used on the current path
      for ((nr, nc) <- List((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1))) {
        if (nr >= 0 && nc >= 0 && nr < rows && nc < cols) {
          val next = board(nr)(nc)
          if (next != '#' && node.children(next - 'a') != null) explore(nr, nc, node)
        }
      }
      board(r)(c) = letter
      if (node.word == null && node.live == 0) { // nothing left to find below this node
        parent.children(letter - 'a') = null
        parent.live -= 1
      }
    }

    for (r <- 0 until rows; c <- 0 until cols) {
      if (root.children(board(r)(c) - 'a') != null) explore(r, c, root)
    }
    found.toList
  }
}
