class BrowserHistory {
  /** @param {string} homepage */
  constructor(homepage) {
    // The page on top of pastPages is the current one; futurePages holds what forward can reach,
    // the nearest page on top.
    this.pastPages = [homepage];
    this.futurePages = [];
  }

  /** @param {string} url @return {void} */
  visit(url) {
    this.pastPages.push(url);
    this.futurePages = [];
  }

  /** @param {number} steps @return {string} */
  back(steps) {
    for (let i = 0; i < steps && this.pastPages.length > 1; i++) this.futurePages.push(this.pastPages.pop());
    return this.pastPages[this.pastPages.length - 1];
  }

  /** @param {number} steps @return {string} */
  forward(steps) {
    for (let i = 0; i < steps && this.futurePages.length > 0; i++) this.pastPages.push(this.futurePages.pop());
    return this.pastPages[this.pastPages.length - 1];
  }
}
