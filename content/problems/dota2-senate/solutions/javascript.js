/**
 * @param {string} senate
 * @return {string}
 */
function predictPartyVictory(senate) {
  // Go round the circle; `pending` counts silencings owed to the other party
  // (positive: Radiant owes Dire members a silencing, negative: the reverse).
  let members = senate.split("");
  let pending = 0;
  for (;;) {
    const survivors = [];
    for (const member of members) {
      if (member === "R") {
        if (pending < 0) pending++; // this Radiant member was silenced earlier
        else {
          pending++;
          survivors.push(member);
        }
      } else if (pending > 0) {
        pending--;
      } else {
        pending--;
        survivors.push(member);
      }
    }
    if (survivors.every((m) => m === "R")) return "Radiant";
    if (survivors.every((m) => m === "D")) return "Dire";
    members = survivors;
  }
}
