import scala.collection.mutable

class DetectSquares() {
  // x -> y -> number of dots at (x, y)
  private val columns = mutable.HashMap.empty[Int, mutable.HashMap[Int, Int]]

  def add(point: Array[Int]): Unit = {
    val column = columns.getOrElseUpdate(point(0), mutable.HashMap.empty[Int, Int])
    column(point(1)) = column.getOrElse(point(1), 0) + 1
  }

  def count(point: Array[Int]): Int = {
    val x = point(0)
    val y = point(1)
    columns.get(x) match {
      case None => 0
      case Some(column) =>
        // The stored corner above or below the query fixes the side; try it to the left and to the right.
        val squares = for {
          (ny, c) <- column.toSeq
          if ny != y
          nx <- Seq(x - (ny - y), x + (ny - y))
          other <- columns.get(nx)
        } yield c * other.getOrElse(y, 0) * other.getOrElse(ny, 0)
        squares.sum
    }
  }
}
