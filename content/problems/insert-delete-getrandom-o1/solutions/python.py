import random


class RandomizedSet:
    def __init__(self):
        self.values = []  # the elements, for a uniform random pick
        self.index = {}   # element -> its position in self.values

    def insert(self, val: int) -> bool:
        if val in self.index:
            return False
        self.index[val] = len(self.values)
        self.values.append(val)
        return True

    def remove(self, val: int) -> bool:
        if val not in self.index:
            return False
        # Move the last element into the removed one's place, then drop the end.
        i = self.index.pop(val)
        last = self.values.pop()
        if i < len(self.values):
            self.values[i] = last
            self.index[last] = i
        return True

    def getRandom(self) -> int:
        return random.choice(self.values)
