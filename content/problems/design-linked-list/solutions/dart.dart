class _Node {
  final int val;
  late _Node prev;
  late _Node next;

  _Node(this.val);
}

class MyLinkedList {
  final _Node _front = _Node(0); // sentinels at both ends
  final _Node _rear = _Node(0);
  int _size = 0;

  MyLinkedList() {
    _front.next = _rear;
    _rear.prev = _front;
  }

  // The node at position index; index == _size gives the rear sentinel.
  _Node _nodeAt(int index) {
    _Node node;
    if (index < _size ~/ 2) {
      node = _front.next;
      for (var i = 0; i < index; i++) {
        node = node.next;
      }
    } else {
      node = _rear;
      for (var i = _size; i > index; i--) {
        node = node.prev;
      }
    }
    return node;
  }

  int get(int index) => index < _size ? _nodeAt(index).val : -1;

  void addAtHead(int val) => addAtIndex(0, val);

  void addAtTail(int val) => addAtIndex(_size, val);

  void addAtIndex(int index, int val) {
    if (index > _size) return;
    final after = _nodeAt(index);
    final before = after.prev;
    final node = _Node(val)
      ..prev = before
      ..next = after;
    before.next = node;
    after.prev = node;
    _size++;
  }

  void deleteAtIndex(int index) {
    if (index >= _size) return;
    final node = _nodeAt(index);
    node.prev.next = node.next;
    node.next.prev = node.prev;
    _size--;
  }
}
