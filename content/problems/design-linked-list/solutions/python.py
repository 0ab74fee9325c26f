class _Cell:
    def __init__(self, val: int, next: "Optional[_Cell]" = None):
        self.val = val
        self.next = next


class MyLinkedList:
    def __init__(self):
        # A sentinel before the first element means inserting or deleting at 0 needs no special case.
        self.sentinel = _Cell(0)
        self.size = 0

    def _before(self, index: int) -> _Cell:
        """The cell just before position index (the sentinel for 0)."""
        cell = self.sentinel
        for _ in range(index):
            cell = cell.next
        return cell

    def get(self, index: int) -> int:
        if index < 0 or index >= self.size:
            return -1
        return self._before(index).next.val

    def addAtHead(self, val: int) -> None:
        self.addAtIndex(0, val)

    def addAtTail(self, val: int) -> None:
        self.addAtIndex(self.size, val)

    def addAtIndex(self, index: int, val: int) -> None:
        if index < 0 or index > self.size:
            return
        previous = self._before(index)
        previous.next = _Cell(val, previous.next)
        self.size += 1

    def deleteAtIndex(self, index: int) -> None:
        if index < 0 or index >= self.size:
            return
        previous = self._before(index)
        previous.next = previous.next.next
        self.size -= 1
