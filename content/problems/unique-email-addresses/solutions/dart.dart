class Solution {
  int numUniqueEmails(List<String> emails) {
    final inboxes = <String>{};
    for (final email in emails) {
      final key = StringBuffer();
      var i = 0;
      // The local name ends at '+' or '@'; dots in it are skipped.
      while (email[i] != '+' && email[i] != '@') {
        if (email[i] != '.') key.write(email[i]);
        i++;
      }
      key.write(email.substring(email.indexOf('@', i))); // the domain is kept as written
      inboxes.add(key.toString());
    }
    return inboxes.length;
  }
}
