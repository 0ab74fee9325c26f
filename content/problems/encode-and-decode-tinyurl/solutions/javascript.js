const SHORT_HOST = "http://tiny.example/";
const DIGITS = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
const urlOfCode = new Map();

// The n-th address gets n written in base 62: codes are short, and no two addresses share one.
function codeFor(n) {
  let code = "";
  do {
    code = DIGITS[n % DIGITS.length] + code;
    n = Math.floor(n / DIGITS.length);
  } while (n > 0);
  return code;
}

/**
 * @param {string} longUrl
 * @return {string}
 */
function encode(longUrl) {
  const code = codeFor(urlOfCode.size);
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
