class Solution {
  String simplifyPath(String path) {
    final folders = <String>[];
    for (final step in path.split('/')) {
      if (step == '..') {
        if (folders.isNotEmpty) folders.removeLast(); // at the root, ".." stays at the root
      } else if (step.isNotEmpty && step != '.') {
        folders.add(step);
      }
    }
    return '/${folders.join('/')}';
  }
}
