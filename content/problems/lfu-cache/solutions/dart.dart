class LFUCache {
  final int _capacity;
  final Map<int, int> _values = {};
  final Map<int, int> _counts = {};
  // use count -> keys with that count, least recently used first
  final Map<int, LinkedHashSet<int>> _buckets = {};
  int _minCount = 0;

  LFUCache(int capacity) : _capacity = capacity;

  void _touch(int key) {
    final count = _counts[key]!;
    final bucket = _buckets[count]!;
    bucket.remove(key);
    if (bucket.isEmpty) {
      _buckets.remove(count);
      if (_minCount == count) _minCount = count + 1; // the key just moved there
    }
    _counts[key] = count + 1;
    _buckets.putIfAbsent(count + 1, () => LinkedHashSet<int>()).add(key);
  }

  int get(int key) {
    final value = _values[key];
    if (value == null) return -1;
    _touch(key);
    return value;
  }

  void put(int key, int value) {
    if (_values.containsKey(key)) {
      _values[key] = value;
      _touch(key);
      return;
    }
    if (_values.length == _capacity) {
      final bucket = _buckets[_minCount]!;
      final victim = bucket.first; // oldest of the least used
      bucket.remove(victim);
      if (bucket.isEmpty) _buckets.remove(_minCount);
      _values.remove(victim);
      _counts.remove(victim);
    }
    _values[key] = value;
    _counts[key] = 1;
    _buckets.putIfAbsent(1, () => LinkedHashSet<int>()).add(key);
    _minCount = 1;
  }
}
