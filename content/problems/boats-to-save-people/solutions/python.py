class Solution:
    def numRescueBoats(self, people: List[int], limit: int) -> int:
        people = sorted(people)
        light, heavy = 0, len(people) - 1
        boats = 0
        while light <= heavy:
            # The heaviest person always leaves now; the lightest joins if there is room.
            if people[light] + people[heavy] <= limit:
                light += 1
            heavy -= 1
            boats += 1
        return boats
