struct ListNode* mergeTwoLists(struct ListNode* list1, struct ListNode* list2) {
    struct ListNode dummy = {0, NULL}; // placeholder in front of the merged list
    struct ListNode* tail = &dummy;
    while (list1 != NULL && list2 != NULL) {
        if (list1->val <= list2->val) {
            tail->next = list1;
            list1 = list1->next;
        } else {
            tail->next = list2;
            list2 = list2->next;
        }
        tail = tail->next;
    }
    // The remaining nodes are already sorted and no smaller than anything attached.
    tail->next = list1 != NULL ? list1 : list2;
    return dummy.next;
}
