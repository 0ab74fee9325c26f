import { expect, test } from "vitest";
import { rustParamTypes } from "./langs/rust.ts";

// The driver passes each argument as the text's own signature takes it (by value, &, &mut).
test.each([
  ["two_sum", "pub fn two_sum(nums: Vec<i32>, target: i32) -> Vec<i32> {", ["Vec<i32>", "i32"]],
  ["sort_colors", "pub fn sort_colors(nums: &mut Vec<i32>) {", ["&mut Vec<i32>"]],
  ["remove_element", "pub fn remove_element(mut nums: Vec<i32>, val: i32) -> i32 {", ["Vec<i32>", "i32"]],
  ["count", "pub fn count(\n        pairs: HashMap<i32, Vec<(i32, i32)>>,\n        f: impl Fn(i32, i32) -> i32,\n    ) -> i32 {", ["HashMap<i32, Vec<(i32, i32)>>", "impl Fn(i32, i32) -> i32"]],
  ["longest", "pub fn longest<'a>(words: &'a [String], s: &'a str) -> &'a str {", ["&'a [String]", "&'a str"]],
  ["count", "fn helper(x: i32) -> i32 { x }\npub fn count() -> i32 { Self::helper(1) }", []],
  ["two_sum", "impl Solution { pub fn two_sums() {} }", null],
])("the parameters of %s", (name, code, types) => {
  expect(rustParamTypes(code, name)).toEqual(types);
});
