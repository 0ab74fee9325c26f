def remove_stars(s)
  page = []
  s.each_char do |ch|
    if ch == '*'
      page.pop # the nearest letter still on the page is the last one
    else
      page.push(ch)
    end
  end
  page.join
end
