object Solution {
  import scala.collection.mutable

  def wordPattern(pattern: String, s: String): Boolean = {
    val words = s.split(" ")
    if (words.length != pattern.length) false
    else {
      val wordOf = mutable.HashMap[Char, String]()
      val letterOf = mutable.HashMap[String, Char]()
      // getOrElseUpdate keeps an existing entry, so both must agree with this position.
      pattern.zip(words).forall { case (letter, word) =>
        wordOf.getOrElseUpdate(letter, word) == word && letterOf.getOrElseUpdate(word, letter) == letter
      }
    }
  }
}
