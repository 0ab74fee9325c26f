def maximum_detonation(bombs)
  n = bombs.size
  # reaches[a]: the bombs inside a's blast (Ruby integers never overflow).
  reaches = bombs.each_with_index.map do |(xa, ya, ra), a|
    (0...n).select do |b|
      xb, yb, = bombs[b]
      a != b && (xa - xb)**2 + (ya - yb)**2 <= ra * ra
    end
  end

  (0...n).map do |start|
    exploded = Array.new(n, false)
    exploded[start] = true
    stack = [start]
    count = 1
    until stack.empty?
      reaches[stack.pop].each do |b|
        next if exploded[b]

        exploded[b] = true
        count += 1
        stack << b
      end
    end
    count
  end.max
end
