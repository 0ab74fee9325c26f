object Solution {
  // Hierholzer's algorithm: walk the smallest unused ticket; an airport with none left is written to the route,
  // which therefore comes out backwards.
  def findItinerary(tickets: List[List[String]]): List[String] = {
    val leaving = mutable.HashMap.empty[String, mutable.ArrayBuffer[String]]
    for (t <- tickets.sortBy(t => (t(0), t(1))).reverse) {
      leaving.getOrElseUpdate(t(0), mutable.ArrayBuffer.empty[String]) += t(1) // largest first
    }
    var route = List.empty[String] // prepending undoes the backwards order
    val stack = mutable.ArrayBuffer("JFK")
    while (stack.nonEmpty) {
      leaving.get(stack.last) match {
        case Some(dests) if dests.nonEmpty => stack += dests.remove(dests.length - 1)
        case _ => route = stack.remove(stack.length - 1) :: route
      }
    }
    route
  }
}
