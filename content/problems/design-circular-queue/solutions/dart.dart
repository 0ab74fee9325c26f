class MyCircularQueue {
  final List<int> _slots;
  int _head = 0; // slot of the front element
  int _count = 0;

  MyCircularQueue(int k) : _slots = List<int>.filled(k, 0);

  bool enQueue(int value) {
    if (isFull()) return false;
    _slots[(_head + _count) % _slots.length] = value;
    _count++;
    return true;
  }

  bool deQueue() {
    if (isEmpty()) return false;
    _head = (_head + 1) % _slots.length;
    _count--;
    return true;
  }

  int Front() => isEmpty() ? -1 : _slots[_head];

  int Rear() => isEmpty() ? -1 : _slots[(_head + _count - 1) % _slots.length];

  bool isEmpty() => _count == 0;

  bool isFull() => _count == _slots.length;
}
