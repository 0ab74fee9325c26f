class BrowserHistory {
  final List<String> _pages;
  int _current = 0;
  int _last = 0; // pages after this index are stale forward history

  BrowserHistory(String homepage) : _pages = [homepage];

  void visit(String url) {
    _current++;
    if (_current == _pages.length) {
      _pages.add(url);
    } else {
      _pages[_current] = url;
    }
    _last = _current;
  }

  String back(int steps) {
    _current = max(0, _current - steps);
    return _pages[_current];
  }

  String forward(int steps) {
    _current = min(_last, _current + steps);
    return _pages[_current];
  }
}
