object Solution {
  def minSwaps(s: String): Int = {
    var open = 0      // '[' read and still waiting for their ']'
    var unmatched = 0 // ']' that found nothing to close
    for (ch <- s) {
      if (ch == '[') open += 1
      else if (open > 0) open -= 1
      else unmatched += 1
    }
    // One swap fixes two unmatched ']' at a time; an odd one left over needs a swap of its own.
    (unmatched + 1) / 2
  }
}
