class Solution {
  List<List<String>> accountsMerge(List<List<String>> accounts) {
    final parent = List.generate(accounts.length, (i) => i);
    int find(int x) {
      while (parent[x] != x) {
        parent[x] = parent[parent[x]]; // path halving
        x = parent[x];
      }
      return x;
    }

    final owner = <String, int>{}; // address -> first account that holds it
    for (var i = 0; i < accounts.length; i++) {
      for (final email in accounts[i].skip(1)) {
        final first = owner[email];
        if (first != null) {
          parent[find(i)] = find(first); // same person
        } else {
          owner[email] = i;
        }
      }
    }
    final byRoot = <int, List<String>>{};
    owner.forEach((email, i) => byRoot.putIfAbsent(find(i), () => []).add(email));
    return [
      for (final entry in byRoot.entries) [accounts[entry.key][0], ...entry.value..sort()]
    ];
  }
}
