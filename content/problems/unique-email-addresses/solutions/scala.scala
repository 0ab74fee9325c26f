import scala.collection.mutable

object Solution {
  def numUniqueEmails(emails: Array[String]): Int = {
    val inboxes = mutable.HashSet.empty[String]
    for (email <- emails) {
      val key = new StringBuilder
      var i = 0
      // The local name ends at '+' or '@'; dots in it are skipped.
      while (email(i) != '+' && email(i) != '@') {
        if (email(i) != '.') key += email(i)
        i += 1
      }
      key ++= email.substring(email.indexOf('@', i)) // the domain is kept as written
      inboxes += key.toString
    }
    inboxes.size
  }
}
