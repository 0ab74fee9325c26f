/**
 * @param {string} s
 * @return {string}
 */
function decodeString(s) {
  let pos = 0;
  // Decodes from `pos` up to the matching "]" (or the end) and leaves `pos` just after it.
  const decodeGroup = () => {
    let out = "";
    while (pos < s.length && s[pos] !== "]") {
      if (s[pos] >= "0" && s[pos] <= "9") {
        let times = 0;
        while (s[pos] !== "[") times = times * 10 + Number(s[pos++]);
        pos++; // skip "["
        out += decodeGroup().repeat(times);
        pos++; // skip "]"
      } else {
        out += s[pos++];
      }
    }
    return out;
  };
  return decodeGroup();
}
