/**
 * @param {string} num1
 * @param {string} num2
 * @return {string}
 */
function multiply(num1, num2) {
  if (num1 === "0" || num2 === "0") return "0";
  const m = num1.length;
  const n = num2.length;
  // product[i + j + 1] receives num1[i] * num2[j]; carries move towards index 0.
  const product = new Array(m + n).fill(0);
  for (let i = m - 1; i >= 0; i--) {
    for (let j = n - 1; j >= 0; j--) {
      const sum = product[i + j + 1] + Number(num1[i]) * Number(num2[j]);
      product[i + j + 1] = sum % 10;
      product[i + j] += Math.floor(sum / 10);
    }
  }
  const start = product[0] === 0 ? 1 : 0;
  return product.slice(start).join("");
}
