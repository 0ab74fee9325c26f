/**
 * @param {string[]} products
 * @param {string} searchWord
 * @return {string[][]}
 */
function suggestedProducts(products, searchWord) {
  const sorted = [...products].sort();
  // Two pointers narrow the sorted list to the products that still match the typed prefix.
  let lo = 0;
  let hi = sorted.length - 1;
  const result = [];
  for (let i = 0; i < searchWord.length; i++) {
    const ch = searchWord[i];
    while (lo <= hi && sorted[lo][i] !== ch) lo++;
    while (lo <= hi && sorted[hi][i] !== ch) hi--;
    result.push(sorted.slice(lo, Math.min(lo + 3, hi + 1)));
  }
  return result;
}
