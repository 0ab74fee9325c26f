const FEED_SIZE = 10;

class Twitter {
  constructor() {
    this.time = 0;
    this.posts = new Map(); // userId -> [{ time, tweetId }], oldest first
    this.followees = new Map(); // userId -> Set of followed userIds
  }

  /** @param {number} userId @param {number} tweetId @return {void} */
  postTweet(userId, tweetId) {
    if (!this.posts.has(userId)) this.posts.set(userId, []);
    this.posts.get(userId).push({ time: this.time++, tweetId });
  }

  /** @param {number} userId @return {number[]} */
  getNewsFeed(userId) {
    // Only the newest FEED_SIZE posts of each user can reach the feed, so gather those and sort them.
    const users = new Set(this.followees.get(userId) ?? []);
    users.add(userId);
    const candidates = [];
    for (const user of users) {
      const posts = this.posts.get(user) ?? [];
      candidates.push(...posts.slice(-FEED_SIZE));
    }
    candidates.sort((a, b) => b.time - a.time);
    return candidates.slice(0, FEED_SIZE).map((p) => p.tweetId);
  }

  /** @param {number} followerId @param {number} followeeId @return {void} */
  follow(followerId, followeeId) {
    if (!this.followees.has(followerId)) this.followees.set(followerId, new Set());
    this.followees.get(followerId).add(followeeId);
  }

  /** @param {number} followerId @param {number} followeeId @return {void} */
  unfollow(followerId, followeeId) {
    this.followees.get(followerId)?.delete(followeeId);
  }
}
