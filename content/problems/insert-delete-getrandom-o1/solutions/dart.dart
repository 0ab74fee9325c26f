class RandomizedSet {
  final List<int> _values = []; // the elements, packed, for a uniform random pick
  final Map<int, int> _index = {}; // element -> its position in _values
  final Random _rng = Random();

  bool insert(int val) {
    if (_index.containsKey(val)) return false;
    _index[val] = _values.length;
    _values.add(val);
    return true;
  }

  bool remove(int val) {
    final at = _index[val];
    if (at == null) return false;
    // Fill the hole with the last element, so nothing has to shift.
    final last = _values.last;
    _values[at] = last;
    _index[last] = at;
    _values.removeLast();
    _index.remove(val);
    return true;
  }

  int getRandom() => _values[_rng.nextInt(_values.length)];
}
