/**
 * @param {string[]} emails
 * @return {number}
 */
function numUniqueEmails(emails) {
  const seen = new Set();
  for (const email of emails) {
    const at = email.indexOf("@");
    let local = "";
    for (let i = 0; i < at; i++) {
      if (email[i] === "+") break;
      if (email[i] !== ".") local += email[i];
    }
    seen.add(local + email.slice(at));
  }
  return seen.size;
}
