def remove_duplicates(s, k)
  runs = [] # [character, length] of each run still standing
  s.each_char do |ch|
    if !runs.empty? && runs.last[0] == ch
      runs.last[1] += 1
      runs.pop if runs.last[1] == k # the run below is the top again, with its length intact
    else
      runs.push([ch, 1])
    end
  end
  runs.map { |ch, length| ch * length }.join
end
