/** solved / total, held within 0..1; 0 when there is nothing to solve. */
export function solvedFraction(solved: number, total: number): number {
  return total > 0 ? Math.min(1, Math.max(0, solved / total)) : 0;
}
