/**
 * @param {string[]} stickers
 * @param {string} target
 * @return {number}
 */
function minStickers(stickers, target) {
  const n = target.length;
  const full = (1 << n) - 1;
  // fewest[mask]: stickers needed to cover the target positions whose bits are set; -1 = not reached yet.
  const fewest = new Array(full + 1).fill(-1);
  fewest[0] = 0;
  // A sticker only ever adds bits, so increasing order visits every mask after all masks leading to it.
  for (let mask = 0; mask < full; mask++) {
    if (fewest[mask] < 0) continue;
    let first = 0;
    while ((mask >> first) & 1) first++;
    for (const sticker of stickers) {
      // The first uncovered position needs some sticker; using only those keeps the search small.
      if (!sticker.includes(target[first])) continue;
      let next = mask;
      for (const ch of sticker) {
        for (let i = 0; i < n; i++) {
          if (!((next >> i) & 1) && target[i] === ch) {
            next |= 1 << i;
            break;
          }
        }
      }
      if (fewest[next] < 0 || fewest[mask] + 1 < fewest[next]) fewest[next] = fewest[mask] + 1;
    }
  }
  return fewest[full];
}
