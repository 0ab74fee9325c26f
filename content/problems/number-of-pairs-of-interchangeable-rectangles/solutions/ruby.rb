# @param {Integer[][]} rectangles
# @return {Integer}
def interchangeable_rectangles(rectangles)
  # Rational keeps width / height exact and in lowest terms, so equal shapes get equal keys.
  shapes = rectangles.map { |w, h| Rational(w, h) }.tally
  shapes.values.sum { |count| count * (count - 1) / 2 }
end
