class ParkingSystem {
  /**
   * @param {number} big
   * @param {number} medium
   * @param {number} small
   */
  constructor(big, medium, small) {
    this.spaces = new Map([[1, big], [2, medium], [3, small]]);
  }

  /** @param {number} carType @return {boolean} */
  addCar(carType) {
    const left = this.spaces.get(carType);
    if (left > 0) this.spaces.set(carType, left - 1);
    return left > 0;
  }
}
