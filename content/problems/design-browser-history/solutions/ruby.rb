class BrowserHistory
  def initialize(homepage)
    @pages = [homepage]
    @current = 0
    @last = 0 # pages after this index are stale forward history
  end

  def visit(url)
    @current += 1
    @pages[@current] = url # appends when @current equals the length
    @last = @current
  end

  def back(steps)
    @current = [0, @current - steps].max
    @pages[@current]
  end

  def forward(steps)
    @current = [@last, @current + steps].min
    @pages[@current]
  end
end
