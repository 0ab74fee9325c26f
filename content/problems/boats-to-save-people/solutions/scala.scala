object Solution {
  def numRescueBoats(people: Array[Int], limit: Int): Int = {
    val weights = people.sorted
    var light = 0
    var heavy = weights.length - 1
    var boats = 0
    while (light <= heavy) {
      // The heaviest leaves now; the lightest joins if there is room.
      if (weights(light) + weights(heavy) <= limit) light += 1
      heavy -= 1
      boats += 1
    }
    boats
  }
}
