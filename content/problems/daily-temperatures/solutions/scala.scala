object Solution {
  def dailyTemperatures(temperatures: Array[Int]): Array[Int] = {
    val answer = new Array[Int](temperatures.length)
    val waiting = mutable.ArrayBuffer[Int]() // day indices, temperatures never rising toward the top
    for (i <- temperatures.indices) {
      // Today is the first warmer day for every cooler day on top.
      while (waiting.nonEmpty && temperatures(waiting.last) < temperatures(i)) {
        val day = waiting.remove(waiting.length - 1)
        answer(day) = i - day
      }
      waiting += i
    }
    answer
  }
}
