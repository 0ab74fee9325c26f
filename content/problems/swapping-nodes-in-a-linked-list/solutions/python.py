class Solution:
    def swapNodes(self, head: ListNode, k: int) -> ListNode:
        front = head
        for _ in range(k - 1):
            front = front.next
        # Start a second pointer from the head once front is k nodes in; it ends k from the end.
        back, runner = head, front
        while runner.next:
            runner, back = runner.next, back.next
        front.val, back.val = back.val, front.val
        return head
