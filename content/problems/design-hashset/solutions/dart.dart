class MyHashSet {
  static const int _buckets = 10007; // a prime, and more buckets than keys the set can ever hold
  final List<List<int>> _table = List.generate(_buckets, (_) => <int>[]);

  List<int> _bucket(int key) => _table[key % _buckets];

  void add(int key) {
    final bucket = _bucket(key);
    if (!bucket.contains(key)) bucket.add(key);
  }

  void remove(int key) {
    _bucket(key).remove(key);
  }

  bool contains(int key) => _bucket(key).contains(key);
}
