class _Entry {
  final int key; // kept so that eviction can remove the map entry too
  int value;
  _Entry? prev;
  _Entry? next;

  _Entry(this.key, this.value);
}

class LRUCache {
  final int capacity;
  final Map<int, _Entry> _entries = HashMap<int, _Entry>();
  // Sentinels: the most recently used entry follows _head, the least recently used precedes _tail.
  final _Entry _head = _Entry(0, 0);
  final _Entry _tail = _Entry(0, 0);

  LRUCache(this.capacity) {
    _head.next = _tail;
    _tail.prev = _head;
  }

  int get(int key) {
    final entry = _entries[key];
    if (entry == null) return -1;
    _unlink(entry);
    _pushFront(entry);
    return entry.value;
  }

  void put(int key, int value) {
    var entry = _entries[key];
    if (entry != null) {
      entry.value = value;
      _unlink(entry);
    } else {
      if (_entries.length == capacity) {
        final oldest = _tail.prev!;
        _unlink(oldest);
        _entries.remove(oldest.key);
      }
      entry = _Entry(key, value);
      _entries[key] = entry;
    }
    _pushFront(entry);
  }

  void _unlink(_Entry entry) {
    entry.prev!.next = entry.next;
    entry.next!.prev = entry.prev;
  }

  void _pushFront(_Entry entry) {
    entry.prev = _head;
    entry.next = _head.next;
    _head.next!.prev = entry;
    _head.next = entry;
  }
}
