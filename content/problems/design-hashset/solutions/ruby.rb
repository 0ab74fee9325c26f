class MyHashSet
  BUCKETS = 10_007 # a prime, and more buckets than keys the set can ever hold

  def initialize
    @buckets = Array.new(BUCKETS) { [] }
  end

  def add(key)
    bucket = bucket_for(key)
    bucket << key unless bucket.include?(key)
  end

  def remove(key)
    bucket_for(key).delete(key)
  end

  def contains(key)
    bucket_for(key).include?(key)
  end

  private

  def bucket_for(key)
    @buckets[key % BUCKETS]
  end
end
