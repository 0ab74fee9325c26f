class UndergroundSystem {
  constructor() {
    this.checkedIn = new Map();
    this.totals = new Map();
  }

  /** @param {number} id @param {string} stationName @param {number} t @return {void} */
  checkIn(id, stationName, t) {
    this.checkedIn.set(id, { from: stationName, at: t });
  }

  /** @param {number} id @param {string} stationName @param {number} t @return {void} */
  checkOut(id, stationName, t) {
    const { from, at } = this.checkedIn.get(id);
    this.checkedIn.delete(id);
    // A separator that cannot occur in a station name keeps the route key unambiguous.
    const key = `${from}->${stationName}`;
    const entry = this.totals.get(key) ?? { time: 0, trips: 0 };
    entry.time += t - at;
    entry.trips += 1;
    this.totals.set(key, entry);
  }

  /** @param {string} startStation @param {string} endStation @return {number} */
  getAverageTime(startStation, endStation) {
    const { time, trips } = this.totals.get(`${startStation}->${endStation}`);
    return time / trips;
  }
}
