object Solution {
  def mergeTriplets(triplets: Array[Array[Int]], target: Array[Int]): Boolean = {
    val mix = Array(0, 0, 0)
    // a recipe above the target anywhere can never be mixed in
    for (t <- triplets if (0 until 3).forall(k => t(k) <= target(k))) {
      for (k <- 0 until 3) mix(k) = math.max(mix(k), t(k))
    }
    mix.sameElements(target)
  }
}
