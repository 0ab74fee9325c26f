# @param {Integer[]} flowerbed
# @param {Integer} n
# @return {Boolean}
def can_place_flowers(flowerbed, n)
  planted = 0
  empty = 1 # length of the current empty run, counting a pretend pot before the row
  flowerbed.each do |pot|
    if pot.zero?
      empty += 1
    else
      planted += (empty - 1) / 2 # a run between two flowers fits (L - 1) / 2
      empty = 0
    end
  end
  planted += empty / 2 # the pretend pot after the row closes the last run
  planted >= n
end
