class Twitter() {
  private var time = 0 // grows with every post, so larger means newer
  private val posts = mutable.HashMap.empty[Int, mutable.ArrayBuffer[(Int, Int)]] // user -> (time, tweetId), oldest first
  private val following = mutable.HashMap.empty[Int, mutable.Set[Int]]

  def postTweet(userId: Int, tweetId: Int): Unit = {
    posts.getOrElseUpdate(userId, mutable.ArrayBuffer.empty[(Int, Int)]) += ((time, tweetId))
    time += 1
  }

  def getNewsFeed(userId: Int): List[Int] = {
    // Entries are (time, tweetId, user, index); the queue serves the newest time first.
    val heap = mutable.PriorityQueue.empty[(Int, Int, Int, Int)](Ordering.by[(Int, Int, Int, Int), Int](_._1))
    val users = following.getOrElse(userId, mutable.Set.empty[Int]).toSet + userId
    for (user <- users; list <- posts.get(user) if list.nonEmpty) {
      val (t, tweet) = list.last
      heap.enqueue((t, tweet, user, list.length - 1))
    }
    val feed = mutable.ArrayBuffer.empty[Int]
    while (heap.nonEmpty && feed.length < 10) {
      val (_, tweet, user, index) = heap.dequeue()
      feed += tweet
      if (index > 0) {
        val (t, older) = posts(user)(index - 1)
        heap.enqueue((t, older, user, index - 1))
      }
    }
    feed.toList
  }

  def follow(followerId: Int, followeeId: Int): Unit =
    following.getOrElseUpdate(followerId, mutable.Set.empty[Int]) += followeeId

  def unfollow(followerId: Int, followeeId: Int): Unit =
    following.get(followerId).foreach(_ -= followeeId)
}
