class ParkingSystem {
  final List<int> _free; // slot 0 unused: the car type is the index

  ParkingSystem(int big, int medium, int small) : _free = [0, big, medium, small];

  bool addCar(int carType) {
    if (_free[carType] == 0) return false;
    _free[carType]--;
    return true;
  }
}
