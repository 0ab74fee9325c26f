// Rotates the list right by k. It counts the n nodes while finding the tail and reduces k to t = k
// % n. It then cuts after node n - t and links the old tail to the old head. For example, k = 7 on
// 5 nodes cuts after the third node.
struct ListNode* rotateRight(struct ListNode* head, int k) {
    if (head == NULL) return NULL;
    int n = 1;
    struct ListNode* tail = head;
    while (tail->next != NULL) {
        tail = tail->next;
        n++;
    }
    int t = k % n;
    if (t == 0) return head;
    struct ListNode* newTail = head;
    for (int i = 0; i < n - t - 1; i++) newTail = newTail->next;
    struct ListNode* newHead = newTail->next;
    newTail->next = NULL;
    tail->next = head; // the old front now follows the old end
    return newHead;
}
