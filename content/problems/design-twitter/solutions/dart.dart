class Twitter {
  int _time = 0; // grows with every post, so larger means newer
  final Map<int, List<List<int>>> _posts = {}; // user -> [time, tweetId], oldest first
  final Map<int, Set<int>> _following = {};

  Twitter();

  void postTweet(int userId, int tweetId) {
    _posts.putIfAbsent(userId, () => []).add([_time++, tweetId]);
  }

  List<int> getNewsFeed(int userId) {
    // A max-heap by time of [time, tweetId, user, index] entries.
    final heap = <List<int>>[];
    final users = {...?_following[userId], userId};
    for (final user in users) {
      final list = _posts[user];
      if (list == null || list.isEmpty) continue;
      _push(heap, [list.last[0], list.last[1], user, list.length - 1]);
    }
    final feed = <int>[];
    while (heap.isNotEmpty && feed.length < 10) {
      final top = _pop(heap);
      feed.add(top[1]);
      final user = top[2], index = top[3];
      if (index > 0) {
        final older = _posts[user]![index - 1];
        _push(heap, [older[0], older[1], user, index - 1]);
      }
    }
    return feed;
  }

  void follow(int followerId, int followeeId) {
    _following.putIfAbsent(followerId, () => <int>{}).add(followeeId);
  }

  void unfollow(int followerId, int followeeId) {
    _following[followerId]?.remove(followeeId);
  }

  static void _push(List<List<int>> heap, List<int> entry) {
    heap.add(entry);
    var i = heap.length - 1;
    while (i > 0 && heap[(i - 1) ~/ 2][0] < heap[i][0]) {
      _swap(heap, i, (i - 1) ~/ 2);
      i = (i - 1) ~/ 2;
    }
  }

  static List<int> _pop(List<List<int>> heap) {
    final root = heap[0];
    final last = heap.removeLast();
    if (heap.isNotEmpty) {
      heap[0] = last;
      var i = 0;
      while (true) {
        var newest = i;
        final left = 2 * i + 1, right = left + 1;
        if (left < heap.length && heap[left][0] > heap[newest][0]) newest = left;
        if (right < heap.length && heap[right][0] > heap[newest][0]) newest = right;
        if (newest == i) break;
        _swap(heap, i, newest);
        i = newest;
      }
    }
    return root;
  }

  static void _swap(List<List<int>> heap, int a, int b) {
    final t = heap[a];
    heap[a] = heap[b];
    heap[b] = t;
  }
}
