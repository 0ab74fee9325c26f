import { expect, test } from "vitest";
import { pascalCase, snakeCase } from "./calls.ts";

test.each([
  ["twoSum", "two_sum", "TwoSum"],
  ["isValidBST", "is_valid_bst", "IsValidBST"],
  ["canPartitionKSubsets", "can_partition_k_subsets", "CanPartitionKSubsets"],
  ["findAllConcatenatedWordsInADict", "find_all_concatenated_words_in_a_dict", "FindAllConcatenatedWordsInADict"],
  ["lastStoneWeightII", "last_stone_weight_ii", "LastStoneWeightII"],
  ["combinationSum2", "combination_sum2", "CombinationSum2"],
  ["find132pattern", "find132pattern", "Find132pattern"],
  ["evalRPN", "eval_rpn", "EvalRPN"],
])("%s is %s in Rust and Ruby, %s in C#", (name, snake, pascal) => {
  expect(snakeCase(name)).toBe(snake);
  expect(pascalCase(name)).toBe(pascal);
});
