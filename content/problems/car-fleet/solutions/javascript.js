/**
 * @param {number} target
 * @param {number[]} position
 * @param {number[]} speed
 * @return {number}
 */
function carFleet(target, position, speed) {
  const order = position.map((_, i) => i).sort((a, b) => position[a] - position[b]);
  // Stack of fleet arrival times, from the car farthest back to the one nearest the town.
  const fleetTimes = [];
  for (const i of order) {
    const time = (target - position[i]) / speed[i];
    // This car is ahead of every fleet on the stack; any fleet that would arrive no sooner merges into it.
    while (fleetTimes.length > 0 && fleetTimes[fleetTimes.length - 1] <= time) fleetTimes.pop();
    fleetTimes.push(time);
  }
  return fleetTimes.length;
}
