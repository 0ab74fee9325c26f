class RandomizedSet() {
  private val values = mutable.ArrayBuffer.empty[Int] // the elements, packed
  private val index = mutable.HashMap.empty[Int, Int] // element -> its position in values
  private val rng = new scala.util.Random()

  def insert(`val`: Int): Boolean = {
    if (index.contains(`val`)) false
    else {
      index(`val`) = values.length
      values += `val`
      true
    }
  }

  def remove(`val`: Int): Boolean = index.get(`val`) match {
    case None => false
    case Some(at) =>
      // Fill the hole with the last element, so nothing has to shift.
      val last = values.last
      values(at) = last
      index(last) = at
      values.remove(values.length - 1)
      index.remove(`val`)
      true
  }

  def getRandom(): Int = values(rng.nextInt(values.length))
}
