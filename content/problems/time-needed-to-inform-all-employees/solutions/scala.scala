object Solution {
  def numOfMinutes(n: Int, headID: Int, manager: Array[Int], informTime: Array[Int]): Int = {
    val reports = Array.fill(n)(scala.collection.mutable.ArrayBuffer.empty[Int])
    for (employee <- 0 until n if manager(employee) != -1) reports(manager(employee)) += employee

    val heard = new Array[Int](n)
    val queue = scala.collection.mutable.Queue(headID)
    var latest = 0
    while (queue.nonEmpty) {
      val employee = queue.dequeue()
      latest = math.max(latest, heard(employee))
      // Every direct report hears the news informTime(employee) minutes later.
      for (report <- reports(employee)) {
        heard(report) = heard(employee) + informTime(employee)
        queue.enqueue(report)
      }
    }
    latest
  }
}
