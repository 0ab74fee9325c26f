def partition_string(s)
  pieces = 1
  mask = 0 # bit c is set when letter c is in the current piece
  s.each_byte do |byte|
    bit = 1 << (byte - 'a'.ord)
    if mask & bit != 0
      # The letter would repeat: close the piece; the letter opens the next one.
      pieces += 1
      mask = 0
    end
    mask |= bit
  end
  pieces
end
