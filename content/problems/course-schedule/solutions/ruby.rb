def can_finish(num_courses, prerequisites)
  unlocks = Array.new(num_courses) { [] }
  waiting = Array.new(num_courses, 0)
  prerequisites.each do |course, before|
    unlocks[before] << course
    waiting[course] += 1
  end
  queue = (0...num_courses).select { |c| waiting[c].zero? }
  head = 0
  while head < queue.size
    unlocks[queue[head]].each do |nxt|
      waiting[nxt] -= 1
      queue << nxt if waiting[nxt].zero?
    end
    head += 1
  end
  # Every course that was ever queued was taken; a course on a loop never is.
  queue.size == num_courses
end
