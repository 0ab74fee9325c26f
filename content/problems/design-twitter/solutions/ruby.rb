# A max-heap of [time, tweet_id, user, index] entries, ordered by time.
class FeedHeap
  def initialize
    @items = []
  end

  def empty?
    @items.empty?
  end

  def push(entry)
    @items << entry
    i = @items.size - 1
    while i > 0
      parent = (i - 1) / 2
      break if @items[parent][0] >= @items[i][0]

      @items[i], @items[parent] = @items[parent], @items[i]
      i = parent
    end
  end

  def pop
    root = @items[0]
    last = @items.pop
    return root if @items.empty?

    @items[0] = last
    i = 0
    loop do
      newest = [i, 2 * i + 1, 2 * i + 2].select { |j| j < @items.size }.max_by { |j| @items[j][0] }
      break if newest == i || @items[newest][0] == @items[i][0]

      @items[i], @items[newest] = @items[newest], @items[i]
      i = newest
    end
    root
  end
end

class Twitter
  def initialize
    @time = 0 # grows with every post, so larger means newer
    @posts = Hash.new { |hash, user| hash[user] = [] } # user -> [[time, tweet_id]], oldest first
    @following = Hash.new { |hash, user| hash[user] = Set.new }
  end

  def post_tweet(user_id, tweet_id)
    @posts[user_id] << [@time, tweet_id]
    @time += 1
  end

  def get_news_feed(user_id)
    heap = FeedHeap.new
    (@following[user_id] | [user_id]).each do |user|
      list = @posts[user]
      heap.push([*list.last, user, list.size - 1]) unless list.empty?
    end
    feed = []
    until heap.empty? || feed.size == 10
      _, tweet, user, index = heap.pop
      feed << tweet
      heap.push([*@posts[user][index - 1], user, index - 1]) if index > 0
    end
    feed
  end

  def follow(follower_id, followee_id)
    @following[follower_id] << followee_id
  end

  def unfollow(follower_id, followee_id)
    @following[follower_id].delete(followee_id)
  end
end
