class _Entry {
  final int key;
  int value;
  _Entry(this.key, this.value);
}

class MyHashMap {
  static const int _buckets = 10007; // a prime, and more buckets than keys the map can ever hold
  final List<List<_Entry>> _table = List.generate(_buckets, (_) => <_Entry>[]);

  List<_Entry> _bucket(int key) => _table[key % _buckets];

  void put(int key, int value) {
    final bucket = _bucket(key);
    for (final e in bucket) {
      if (e.key == key) {
        e.value = value;
        return;
      }
    }
    bucket.add(_Entry(key, value));
  }

  int get(int key) {
    for (final e in _bucket(key)) {
      if (e.key == key) return e.value;
    }
    return -1;
  }

  void remove(int key) {
    _bucket(key).removeWhere((e) => e.key == key);
  }
}
