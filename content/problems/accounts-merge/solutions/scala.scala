object Solution {
  def accountsMerge(accounts: List[List[String]]): List[List[String]] = {
    val parent = Array.tabulate(accounts.length)(identity)
    def find(start: Int): Int = {
      var x = start
      while (parent(x) != x) {
        parent(x) = parent(parent(x)) // path halving
        x = parent(x)
      }
      x
    }
    val owner = mutable.LinkedHashMap.empty[String, Int] // address -> first account that holds it
    for ((account, i) <- accounts.zipWithIndex; email <- account.tail) {
      owner.get(email) match {
        case Some(first) => parent(find(i)) = find(first) // same person
        case None => owner(email) = i
      }
    }
    val byRoot = mutable.LinkedHashMap.empty[Int, mutable.ArrayBuffer[String]]
    for ((email, i) <- owner) byRoot.getOrElseUpdate(find(i), mutable.ArrayBuffer.empty[String]) += email
    val names = accounts.map(_.head).toArray
    byRoot.map { case (root, emails) => names(root) :: emails.sorted.toList }.toList
  }
}
