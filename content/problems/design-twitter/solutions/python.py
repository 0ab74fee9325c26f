class Twitter:
    FEED_SIZE = 10

    def __init__(self):
        self.clock = 0  # increases with every post, so larger means newer
        self.posts = defaultdict(list)  # user -> [(time, tweetId)], oldest first
        self.following = defaultdict(set)

    def postTweet(self, userId: int, tweetId: int) -> None:
        self.posts[userId].append((self.clock, tweetId))
        self.clock += 1

    def getNewsFeed(self, userId: int) -> List[int]:
        # Merge the users' post lists from their newest ends with a max-heap keyed by time.
        heap = []
        for user in self.following[userId] | {userId}:
            posts = self.posts[user]
            if posts:
                time, tweet = posts[-1]
                heap.append((-time, tweet, user, len(posts) - 1))
        heapify(heap)
        feed = []
        while heap and len(feed) < self.FEED_SIZE:
            _, tweet, user, index = heappop(heap)
            feed.append(tweet)
            if index > 0:
                time, older = self.posts[user][index - 1]
                heappush(heap, (-time, older, user, index - 1))
        return feed

    def follow(self, followerId: int, followeeId: int) -> None:
        self.following[followerId].add(followeeId)

    def unfollow(self, followerId: int, followeeId: int) -> None:
        self.following[followerId].discard(followeeId)
