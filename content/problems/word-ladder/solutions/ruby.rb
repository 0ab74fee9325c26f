def ladder_length(begin_word, end_word, word_list)
  unused = word_list.to_set
  return 0 unless unused.delete?(end_word)

  unused.delete(begin_word)
  front = Set[begin_word]
  back = Set[end_word]
  length = 1
  until front.empty? || back.empty?
    front, back = back, front if front.size > back.size # grow the smaller side
    length += 1
    following = Set.new
    front.each do |word|
      word.length.times do |i|
        ('a'..'z').each do |letter|
          next if letter == word[i]

          candidate = word.dup
          candidate[i] = letter
          return length if back.include?(candidate) # the two halves join here

          following << candidate if unused.delete?(candidate)
        end
      end
    end
    front = following
  end
  0
end
