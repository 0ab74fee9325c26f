class UndergroundSystem
  def initialize
    @open = {} # card id -> [start station, check-in time]
    # [start, end] -> [total time, trip count]; an array key keeps the direction.
    @routes = Hash.new { |hash, key| hash[key] = [0, 0] }
  end

  def check_in(id, station_name, t)
    @open[id] = [station_name, t]
  end

  def check_out(id, station_name, t)
    start, t0 = @open.delete(id)
    route = @routes[[start, station_name]]
    route[0] += t - t0
    route[1] += 1
  end

  def get_average_time(start_station, end_station)
    total, count = @routes[[start_station, end_station]]
    total.fdiv(count)
  end
end
