def merge_two_lists(list1, list2)
  dummy = ListNode.new # placeholder in front of the merged list
  tail = dummy
  while list1 && list2
    if list1.val <= list2.val
      tail.next = list1
      list1 = list1.next
    else
      tail.next = list2
      list2 = list2.next
    end
    tail = tail.next
  end
  # The remaining nodes are already sorted and no smaller than anything attached.
  tail.next = list1 || list2
  dummy.next
end
