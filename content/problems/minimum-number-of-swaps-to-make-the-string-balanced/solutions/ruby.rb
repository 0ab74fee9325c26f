# @param {String} s
# @return {Integer}
def min_swaps(s)
  open = 0      # '[' read and still waiting for their ']'
  unmatched = 0 # ']' that found nothing to close
  s.each_char do |ch|
    if ch == '['
      open += 1
    elsif open.positive?
      open -= 1
    else
      unmatched += 1
    end
  end
  # One swap fixes two unmatched ']' at a time; an odd one left over needs a swap of its own.
  (unmatched + 1) / 2
end
