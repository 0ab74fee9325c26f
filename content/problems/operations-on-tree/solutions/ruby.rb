class LockingTree
  def initialize(parent)
    @parent = parent
    @owner = Array.new(parent.size, 0) # 0 means free; users start at 1
    @children = Array.new(parent.size) { [] }
    parent.each_with_index { |up, node| @children[up] << node unless up == -1 }
  end

  def lock(num, user)
    return false unless @owner[num].zero?

    @owner[num] = user
    true
  end

  def unlock(num, user)
    return false unless @owner[num] == user

    @owner[num] = 0
    true
  end

  def upgrade(num, user)
    return false unless @owner[num].zero?

    up = @parent[num]
    until up == -1
      return false unless @owner[up].zero?

      up = @parent[up]
    end
    # Unlocking on the way is safe: if nothing was locked, nothing changed.
    found = false
    stack = @children[num].dup
    until stack.empty?
      node = stack.pop
      unless @owner[node].zero?
        @owner[node] = 0
        found = true
      end
      stack.concat(@children[node])
    end
    @owner[num] = user if found
    found
  end
end
