class BrowserHistory(_homepage: String) {
  private val pages = mutable.ArrayBuffer(_homepage)
  private var current = 0
  private var last = 0 // pages after this index are stale forward history

  def visit(url: String): Unit = {
    current += 1
    if (current == pages.length) pages += url else pages(current) = url
    last = current
  }

  def back(steps: Int): String = {
    current = math.max(0, current - steps)
    pages(current)
  }

  def forward(steps: Int): String = {
    current = math.min(last, current + steps)
    pages(current)
  }
}
