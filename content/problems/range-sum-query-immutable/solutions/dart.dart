class NumArray {
  // _prefix[k] is the sum of the first k elements.
  final List<int> _prefix;

  NumArray(List<int> nums) : _prefix = List<int>.filled(nums.length + 1, 0) {
    for (var k = 0; k < nums.length; k++) {
      _prefix[k + 1] = _prefix[k] + nums[k];
    }
  }

  int sumRange(int left, int right) => _prefix[right + 1] - _prefix[left];
}
