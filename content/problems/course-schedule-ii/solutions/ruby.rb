def find_order(num_courses, prerequisites)
  unlocks = Array.new(num_courses) { [] }
  waiting = Array.new(num_courses, 0)
  prerequisites.each do |course, before|
    unlocks[before] << course
    waiting[course] += 1
  end
  order = (0...num_courses).select { |c| waiting[c].zero? }
  # order is also the queue of courses still to process
  i = 0
  while i < order.size
    unlocks[order[i]].each do |nxt|
      waiting[nxt] -= 1
      order << nxt if waiting[nxt].zero?
    end
    i += 1
  end
  # Courses on a loop are never placed.
  order.size == num_courses ? order : []
end
