def suggested_products(products, search_word)
  ordered = products.sort
  lo = 0
  hi = ordered.size - 1
  search_word.each_char.with_index.map do |ch, i|
    # A word shorter than i + 1 letters gives nil at i, which never equals ch.
    lo += 1 while lo <= hi && ordered[lo][i] != ch
    hi -= 1 while lo <= hi && ordered[hi][i] != ch
    lo <= hi ? ordered[lo..[hi, lo + 2].min] : []
  end
end
