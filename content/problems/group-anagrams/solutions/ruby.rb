# @param {String[]} strs
# @return {String[][]}
def group_anagrams(strs)
  # Ruby arrays hash and compare by content, so the 26 counts can be the key.
  strs.group_by do |word|
    counts = Array.new(26, 0)
    word.each_byte { |b| counts[b - 97] += 1 }
    counts
  end.values
end
