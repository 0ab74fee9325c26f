import scala.collection.mutable
