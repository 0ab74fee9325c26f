def num_of_minutes(n, head_id, manager, inform_time)
  reports = Array.new(n) { [] }
  manager.each_with_index { |boss, employee| reports[boss] << employee if boss != -1 }

  heard = Array.new(n, 0)
  queue = [head_id]
  latest = 0
  until queue.empty?
    employee = queue.shift
    latest = heard[employee] if heard[employee] > latest
    # Every direct report hears the news inform_time[employee] minutes later.
    reports[employee].each do |report|
      heard[report] = heard[employee] + inform_time[employee]
      queue << report
    end
  end
  latest
end
