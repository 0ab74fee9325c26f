const SHORT_HOST = "http://tiny.example/";
const ALPHABET = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
const urlOfCode = new Map();

/**
 * @param {string} longUrl
 * @return {string}
 */
function encode(longUrl) {
  // A random six-character code; draw again on the rare collision.
  let code;
  do {
    code = "";
    for (let i = 0; i < 6; i++) code += ALPHABET[Math.floor(Math.random() * ALPHABET.length)];
  } while (urlOfCode.has(code));
  urlOfCode.set(code, longUrl);
  return SHORT_HOST + code;
}

/**
 * @param {string} shortUrl
 * @return {string}
 */
function decode(shortUrl) {
  return urlOfCode.get(shortUrl.slice(SHORT_HOST.length));
}
