class Solution {
  int candy(List<int> ratings) {
    var total = 1, up = 0, down = 0, peak = 0;
    for (var i = 1; i < ratings.length; i++) {
      if (ratings[i] > ratings[i - 1]) {
        up++;
        peak = up;
        down = 0;
        total += up + 1;
      } else if (ratings[i] == ratings[i - 1]) {
        up = 0;
        down = 0;
        peak = 0;
        total += 1;
      } else {
        up = 0;
        down++;
        // every child of the fall moves up by one; the top only once the fall outgrows the rise
        total += down + (down > peak ? 1 : 0);
      }
    }
    return total;
  }
}
