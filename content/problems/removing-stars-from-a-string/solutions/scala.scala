object Solution {
  def removeStars(s: String): String = {
    val page = new StringBuilder(s.length)
    for (ch <- s) {
      if (ch == '*') page.setLength(page.length - 1) // the nearest letter still on the page is the last one
      else page += ch
    }
    page.toString
  }
}
