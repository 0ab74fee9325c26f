def merge_triplets(triplets, target)
  mix = [0, 0, 0]
  triplets.each do |t|
    # a recipe above the target anywhere can never be mixed in
    next unless t.zip(target).all? { |value, wanted| value <= wanted }

    mix = mix.zip(t).map(&:max)
  end
  mix == target
end
