class MyCircularQueue {
  /** @param {number} k */
  constructor(k) {
    this.buffer = new Array(k);
    this.front = 0; // index of the oldest element
    this.rear = -1; // index of the newest element
    this.size = 0;
  }

  /** @param {number} value @return {boolean} */
  enQueue(value) {
    if (this.isFull()) return false;
    this.rear = (this.rear + 1) % this.buffer.length; // wrap to the start of the buffer
    this.buffer[this.rear] = value;
    this.size++;
    return true;
  }

  /** @return {boolean} */
  deQueue() {
    if (this.isEmpty()) return false;
    this.front = (this.front + 1) % this.buffer.length;
    this.size--;
    return true;
  }

  /** @return {number} */
  Front() {
    return this.isEmpty() ? -1 : this.buffer[this.front];
  }

  /** @return {number} */
  Rear() {
    return this.isEmpty() ? -1 : this.buffer[this.rear];
  }

  /** @return {boolean} */
  isEmpty() {
    return this.size === 0;
  }

  /** @return {boolean} */
  isFull() {
    return this.size === this.buffer.length;
  }
}
