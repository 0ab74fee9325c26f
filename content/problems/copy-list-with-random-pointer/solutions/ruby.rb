class Node
  attr_accessor :val, :next, :random

  def initialize(val = 0)
    @val = val
    @next = nil
    @random = nil
  end
end

def copy_random_list(head)
  return nil if head.nil?

  # 1. Thread each copy in right behind its original: A -> A' -> B -> B' ...
  node = head
  while node
    copy = Node.new(node.val)
    copy.next = node.next
    node.next = copy
    node = copy.next
  end
  # 2. The copy of any node X is X.next, so a copy's random is X.random.next.
  node = head
  while node
    node.next.random = node.random&.next
    node = node.next.next
  end
  # 3. Take the two lists apart, restoring the original.
  copy_head = head.next
  node = head
  while node
    copy = node.next
    node.next = copy.next
    copy.next = copy.next&.next
    node = node.next
  end
  copy_head
end
