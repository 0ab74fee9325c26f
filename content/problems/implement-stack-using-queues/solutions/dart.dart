class MyStack {
  final Queue<int> _queue = Queue<int>(); // the top of the stack is at the front

  void push(int x) {
    _queue.addLast(x);
    // Rotate the older elements behind x, so x comes round to the front.
    for (var i = 1; i < _queue.length; i++) {
      _queue.addLast(_queue.removeFirst());
    }
  }

  int pop() => _queue.removeFirst();

  int top() => _queue.first;

  bool empty() => _queue.isEmpty;
}
