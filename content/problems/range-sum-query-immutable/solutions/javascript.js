class NumArray {
  /** @param {number[]} nums */
  constructor(nums) {
    // upTo[i] holds nums[0] + ... + nums[i].
    this.upTo = [];
    let running = 0;
    for (const x of nums) {
      running += x;
      this.upTo.push(running);
    }
  }

  /**
   * @param {number} left
   * @param {number} right
   * @return {number}
   */
  sumRange(left, right) {
    return this.upTo[right] - (left > 0 ? this.upTo[left - 1] : 0);
  }
}
