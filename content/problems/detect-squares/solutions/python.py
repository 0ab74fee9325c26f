class DetectSquares:
    def __init__(self):
        self.counts = Counter()  # (x, y) -> how many copies are stored
        self.by_x = defaultdict(Counter)  # x -> y -> copies on that vertical line

    def add(self, point: List[int]) -> None:
        x, y = point
        self.counts[(x, y)] += 1
        self.by_x[x][y] += 1

    def count(self, point: List[int]) -> int:
        x, y = point
        total = 0
        # Each stored point straight above or below fixes the side length; try both sideways directions.
        for other_y, copies in self.by_x[x].items():
            side = other_y - y
            if side == 0:
                continue
            for other_x in (x - side, x + side):
                total += copies * self.counts[(other_x, y)] * self.counts[(other_x, other_y)]
        return total
