object Solution {
  def simplifyPath(path: String): String = {
    // Immutable list as the stack: the head is the folder entered last.
    val folders = path.split("/").foldLeft(List.empty[String]) {
      case (stack, "..") => if (stack.isEmpty) stack else stack.tail // at the root, ".." stays at the root
      case (stack, "" | ".") => stack
      case (stack, name) => name :: stack
    }
    folders.reverse.mkString("/", "/", "")
  }
}
