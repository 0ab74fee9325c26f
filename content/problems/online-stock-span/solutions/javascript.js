class StockSpanner {
  constructor() {
    this.prices = [];
    // previousHigher[i]: index of the latest day before day i with a higher price, or -1.
    this.previousHigher = [];
  }

  /** @param {number} price @return {number} */
  next(price) {
    const today = this.prices.length;
    let day = today - 1;
    // Jump over whole runs of lower-or-equal days at once.
    while (day >= 0 && this.prices[day] <= price) day = this.previousHigher[day];
    this.prices.push(price);
    this.previousHigher.push(day);
    return today - day;
  }
}
