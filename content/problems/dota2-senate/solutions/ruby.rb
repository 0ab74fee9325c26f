def predict_party_victory(senate)
  n = senate.length
  radiant = []
  dire = []
  senate.each_char.with_index { |c, i| (c == 'R' ? radiant : dire) << i }
  until radiant.empty? || dire.empty?
    r = radiant.shift
    d = dire.shift
    # the earlier turn silences the other and acts again next round
    r < d ? radiant << r + n : dire << d + n
  end
  radiant.empty? ? 'Dire' : 'Radiant'
end
