object Solution {
  private class Node {
    val children = new Array[Node](26)
    var isWord = false
  }

  def minExtraChar(s: String, dictionary: Array[String]): Int = {
    val root = new Node
    for (word <- dictionary) {
      var node = root
      for (letter <- word) {
        val c = letter - 'a'
        if (node.children(c) == null) node.children(c) = new Node
        node = node.children(c)
      }
      node.isWord = true
    }

    val n = s.length
    val best = new Array[Int](n + 1) // best(i): fewest leftovers in s[i..]
    for (i <- n - 1 to 0 by -1) {
      best(i) = best(i + 1) + 1 // leave s(i) over
      var node = root.children(s(i) - 'a')
      var j = i
      // Stop once no word starts with s[i..j].
      while (node != null) {
        if (node.isWord) best(i) = best(i) min best(j + 1)
        j += 1
        node = if (j < n) node.children(s(j) - 'a') else null
      }
    }
    best(0)
  }
}
