class ParkingSystem(_big: Int, _medium: Int, _small: Int) {
  private val free = Array(0, _big, _medium, _small) // slot 0 unused: the car type is the index

  def addCar(carType: Int): Boolean = {
    if (free(carType) == 0) false
    else {
      free(carType) -= 1
      true
    }
  }
}
