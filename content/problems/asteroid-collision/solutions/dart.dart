class Solution {
  List<int> asteroidCollision(List<int> asteroids) {
    final survivors = <int>[];
    for (final rock in asteroids) {
      var alive = true;
      // Only a left-mover can hit the right-movers at the top of the stack.
      while (alive && rock < 0 && survivors.isNotEmpty && survivors.last > 0) {
        final top = survivors.last;
        if (top <= -rock) survivors.removeLast();
        if (top >= -rock) alive = false;
      }
      if (alive) survivors.add(rock);
    }
    return survivors;
  }
}
