class Solution:
    def asteroidCollision(self, asteroids: List[int]) -> List[int]:
        survivors = []
        for rock in asteroids:
            alive = True
            # Only a left-mover can hit the right-movers at the top of the stack.
            while alive and rock < 0 and survivors and survivors[-1] > 0:
                if survivors[-1] < -rock:
                    survivors.pop()
                    continue
                if survivors[-1] == -rock:
                    survivors.pop()
                alive = False
            if alive:
                survivors.append(rock)
        return survivors
