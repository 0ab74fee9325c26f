class Solution {
  List<int> addToArrayForm(List<int> num, int k) {
    final digits = <int>[]; // the sum, lowest digit first
    var rest = k; // what is still to be added, carry included
    for (var i = num.length - 1; i >= 0 || rest > 0; i--) {
      if (i >= 0) rest += num[i];
      digits.add(rest % 10);
      rest ~/= 10;
    }
    return digits.reversed.toList();
  }
}
