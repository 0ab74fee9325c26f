def find_different_binary_string(nums)
  # Character i differs from nums[i][i], so the answer equals no code of nums.
  nums.each_with_index.map { |code, i| code[i] == "0" ? "1" : "0" }.join
end
