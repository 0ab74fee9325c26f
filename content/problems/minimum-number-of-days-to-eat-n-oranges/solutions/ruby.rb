def min_days(n)
  # Eat m % 2 singles and halve, or m % 3 singles and keep a third.
  memo = Hash.new do |table, m|
    table[m] = 1 + [m % 2 + table[m / 2], m % 3 + table[m / 3]].min
  end
  memo[0] = 0
  memo[1] = 1
  memo[n]
end
