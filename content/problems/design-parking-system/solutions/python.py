class ParkingSystem:
    def __init__(self, big: int, medium: int, small: int):
        self.free = [0, big, medium, small]  # indexed by car type

    def addCar(self, carType: int) -> bool:
        if self.free[carType] == 0:
            return False
        self.free[carType] -= 1
        return True
