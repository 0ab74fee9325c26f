# the subtracting pairs are listed as values of their own
ROMAN_VALUES = [
  [1000, "M"], [900, "CM"], [500, "D"], [400, "CD"], [100, "C"], [90, "XC"], [50, "L"],
  [40, "XL"], [10, "X"], [9, "IX"], [5, "V"], [4, "IV"], [1, "I"]
].freeze

# @param {Integer} num
# @return {String}
def int_to_roman(num)
  ROMAN_VALUES.each_with_object(+"") do |(value, symbol), roman|
    count, num = num.divmod(value)
    roman << symbol * count
  end
end
