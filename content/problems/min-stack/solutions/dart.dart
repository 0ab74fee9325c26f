class MinStack {
  final List<int> _values = [];
  final List<int> _minima = []; // every value that was at most the minimum when it arrived

  void push(int val) {
    _values.add(val);
    if (_minima.isEmpty || val <= _minima.last) _minima.add(val);
  }

  void pop() {
    if (_values.removeLast() == _minima.last) _minima.removeLast();
  }

  int top() => _values.last;

  int getMin() => _minima.last;
}
