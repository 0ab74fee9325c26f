class Solution {
  int findDuplicate(List<int> nums) {
    // Index i links to index nums[i]; the repeated value is where the cycle starts.
    var slow = 0;
    var fast = 0;
    do {
      slow = nums[slow];
      fast = nums[nums[fast]];
    } while (slow != fast);
    var finder = 0;
    while (finder != slow) {
      finder = nums[finder];
      slow = nums[slow];
    }
    return slow;
  }
}
