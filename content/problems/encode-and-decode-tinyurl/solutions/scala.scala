class Codec {
  private val Prefix = "http://tiny.example/"
  private val Digits = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
  private val urls = mutable.ArrayBuffer[String]()      // the k-th distinct address sits at index k
  private val numberOf = mutable.HashMap[String, Int]() // a repeated address keeps its code

  // The most significant digit comes first: the higher digits are written before the last one.
  private def base62(n: Int): String =
    if (n < 62) Digits(n).toString else base62(n / 62) + Digits(n % 62)

  // A new address gets the next free index; a repeated one keeps its own.
  def encode(longURL: String): String = {
    val n = numberOf.getOrElseUpdate(longURL, { urls += longURL; urls.length - 1 })
    Prefix + base62(n)
  }

  // The code read back as a base-62 number is the index of the address.
  def decode(shortURL: String): String =
    urls(shortURL.drop(Prefix.length).foldLeft(0)((n, c) => n * 62 + Digits.indexOf(c)))
}
