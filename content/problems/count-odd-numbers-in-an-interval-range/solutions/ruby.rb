# @param {Integer} low
# @param {Integer} high
# @return {Integer}
def count_odds(low, high)
  # [0, x] holds (x + 1) / 2 odd numbers; remove the ones below low
  (high + 1) / 2 - low / 2
end
