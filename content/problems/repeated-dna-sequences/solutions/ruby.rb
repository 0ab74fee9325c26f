DNA_DIGIT = { 'A' => 0, 'C' => 1, 'G' => 2, 'T' => 3 }.freeze
WINDOW_MASK = (1 << 20) - 1 # twenty bits: the last ten letters, two bits each

def find_repeated_dna_sequences(s)
  counts = Hash.new(0)
  result = []
  code = 0
  s.each_char.with_index do |letter, i|
    code = ((code << 2) | DNA_DIGIT[letter]) & WINDOW_MASK
    next if i < 9

    counts[code] += 1
    # The second sighting is the one moment a repeat is recognised.
    result << s[i - 9, 10] if counts[code] == 2
  end
  result
end
