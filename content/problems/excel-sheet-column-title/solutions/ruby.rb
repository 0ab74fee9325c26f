# @param {Integer} column_number
# @return {String}
def convert_to_title(column_number)
  letters = []
  n = column_number
  while n > 0
    n -= 1 # letters stand for 1..26; make this digit 0..25
    letters << ("A".ord + n % 26).chr
    n /= 26
  end
  letters.reverse.join
end
