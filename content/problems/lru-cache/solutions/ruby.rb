class LRUCache
  # The key is kept so that eviction can remove the hash entry too.
  Entry = Struct.new(:key, :value, :prev, :next)

  def initialize(capacity)
    @capacity = capacity
    @entries = {}
    # Sentinels: the most recently used entry follows @head, the least recently used precedes @tail.
    @head = Entry.new(0, 0)
    @tail = Entry.new(0, 0)
    @head.next = @tail
    @tail.prev = @head
  end

  def get(key)
    entry = @entries[key]
    return -1 unless entry

    unlink(entry)
    push_front(entry)
    entry.value
  end

  def put(key, value)
    entry = @entries[key]
    if entry
      entry.value = value
      unlink(entry)
    else
      if @entries.size == @capacity
        oldest = @tail.prev
        unlink(oldest)
        @entries.delete(oldest.key)
      end
      entry = Entry.new(key, value)
      @entries[key] = entry
    end
    push_front(entry)
  end

  private

  def unlink(entry)
    entry.prev.next = entry.next
    entry.next.prev = entry.prev
  end

  def push_front(entry)
    entry.prev = @head
    entry.next = @head.next
    @head.next.prev = entry
    @head.next = entry
  end
end
