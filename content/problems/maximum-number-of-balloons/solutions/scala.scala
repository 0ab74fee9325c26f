object Solution {
  def maxNumberOfBalloons(text: String): Int = {
    val have = new Array[Int](26)
    text.foreach(ch => have(ch - 'a') += 1)
    val need = "balloon".groupBy(identity).map { case (ch, group) => ch -> group.length }
    // The scarcest letter, measured in whole copies of the word, decides.
    need.map { case (ch, k) => have(ch - 'a') / k }.min
  }
}
