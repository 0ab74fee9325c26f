object Solution {
  def calPoints(operations: Array[String]): Int = {
    val scores = mutable.ArrayBuffer[Int]()
    var total = 0L // it may leave the Int range before a "C" brings it back
    for (op <- operations) {
      if (op == "C") {
        total -= scores.remove(scores.length - 1)
      } else {
        val score = op match {
          case "+" => scores(scores.length - 1) + scores(scores.length - 2)
          case "D" => 2 * scores.last
          case number => number.toInt
        }
        scores += score
        total += score
      }
    }
    total.toInt
  }
}
