class RandomizedSet
  def initialize
    @values = [] # the elements, packed, for a uniform random pick
    @index = {}  # element -> its position in @values
  end

  def insert(val)
    return false if @index.key?(val)

    @index[val] = @values.size
    @values << val
    true
  end

  def remove(val)
    at = @index[val]
    return false if at.nil?

    # Fill the hole with the last element, so nothing has to shift.
    last = @values.last
    @values[at] = last
    @index[last] = at
    @values.pop
    @index.delete(val)
    true
  end

  def get_random
    @values.sample
  end
end
