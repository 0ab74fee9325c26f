class MyHashMap
  BUCKETS = 10_007 # a prime, and more buckets than keys the map can ever hold

  def initialize
    # Each bucket holds [key, value] pairs for the keys that land in it.
    @buckets = Array.new(BUCKETS) { [] }
  end

  def put(key, value)
    bucket = bucket_for(key)
    pair = bucket.find { |k, _| k == key }
    if pair
      pair[1] = value
    else
      bucket << [key, value]
    end
  end

  def get(key)
    pair = bucket_for(key).find { |k, _| k == key }
    pair ? pair[1] : -1
  end

  def remove(key)
    bucket_for(key).reject! { |k, _| k == key }
  end

  private

  def bucket_for(key)
    @buckets[key % BUCKETS]
  end
end
