class Solution:
    def bestClosingTime(self, customers: str) -> int:
        # Move the closing hour one step at a time: keeping hour i open saves a
        # penalty point if customers came, and costs one if none did.
        penalty = best = customers.count("Y")
        best_hour = 0
        for i, c in enumerate(customers):
            penalty += -1 if c == "Y" else 1
            if penalty < best:
                best, best_hour = penalty, i + 1
        return best_hour
