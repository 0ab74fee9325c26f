class ParkingSystem
  def initialize(big, medium, small)
    @free = [0, big, medium, small] # slot 0 unused: the car type is the index
  end

  def add_car(car_type)
    return false if @free[car_type].zero?

    @free[car_type] -= 1
    true
  end
end
