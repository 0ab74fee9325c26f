class LFUCache
  def initialize(capacity)
    @capacity = capacity
    @values = {}
    @counts = {}
    # use count -> keys with that count, least recently used first (a Hash keeps insertion order)
    @buckets = Hash.new { |buckets, count| buckets[count] = {} }
    @min_count = 0
  end

  def get(key)
    return -1 unless @values.key?(key)

    touch(key)
    @values[key]
  end

  def put(key, value)
    if @values.key?(key)
      @values[key] = value
      touch(key)
      return
    end
    evict if @values.size == @capacity
    @values[key] = value
    @counts[key] = 1
    @buckets[1][key] = true
    @min_count = 1
  end

  private

  def touch(key)
    count = @counts[key]
    bucket = @buckets[count]
    bucket.delete(key)
    if bucket.empty?
      @buckets.delete(count)
      @min_count = count + 1 if @min_count == count # the key just moved there
    end
    @counts[key] = count + 1
    @buckets[count + 1][key] = true
  end

  # Removes the oldest of the least used keys.
  def evict
    bucket = @buckets[@min_count]
    victim, = bucket.first
    bucket.delete(victim)
    @buckets.delete(@min_count) if bucket.empty?
    @values.delete(victim)
    @counts.delete(victim)
  end
end
