def best_team_score(scores, ages)
  size = scores.max
  tree = Array.new(size + 1, 0) # Fenwick tree of best team totals, indexed by last score
  answer = 0
  ages.zip(scores).sort.each do |_, score| # by age, then score
    before = 0
    i = score
    while i.positive?
      before = [before, tree[i]].max
      i -= i & -i
    end
    total = score + before # best earlier team whose last score is at most this one
    i = score
    while i <= size
      tree[i] = [tree[i], total].max
      i += i & -i
    end
    answer = [answer, total].max
  end
  answer
end
