class TimeMap
  def initialize
    # key -> [[timestamp, value], ...], oldest first; appends keep it sorted.
    @history = Hash.new { |hash, key| hash[key] = [] }
  end

  def set(key, value, timestamp)
    @history[key] << [timestamp, value]
  end

  def get(key, timestamp)
    entries = @history.fetch(key, [])
    # The first entry recorded after timestamp; the one before it is the answer.
    after = entries.bsearch_index { |time, _| time > timestamp } || entries.size
    after.zero? ? "" : entries[after - 1][1]
  end
end
