/**
 * @param {string[]} operations
 * @return {number}
 */
function calPoints(operations) {
  const record = [];
  const last = (back) => record[record.length - back];
  for (const op of operations) {
    switch (op) {
      case "+": record.push(last(1) + last(2)); break;
      case "D": record.push(last(1) * 2); break;
      case "C": record.pop(); break;
      default: record.push(Number(op));
    }
  }
  return record.reduce((total, score) => total + score, 0);
}
