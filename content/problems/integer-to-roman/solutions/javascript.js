/**
 * @param {number} num
 * @return {string}
 */
function intToRoman(num) {
  // Every decimal place is written on its own, from the digit's fixed spelling in that place.
  const places = [
    ["", "M", "MM", "MMM"],
    ["", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"],
    ["", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"],
    ["", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"],
  ];
  const digits = [Math.floor(num / 1000), Math.floor(num / 100) % 10, Math.floor(num / 10) % 10, num % 10];
  return digits.map((d, place) => places[place][d]).join("");
}
