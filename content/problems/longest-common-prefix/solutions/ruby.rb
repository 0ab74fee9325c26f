# @param {String[]} strs
# @return {String}
def longest_common_prefix(strs)
  first = strs[0]
  first.each_char.with_index do |c, i|
    # s[i] is nil past the end of a shorter string, which never equals c.
    return first[0, i] if strs.any? { |s| s[i] != c }
  end
  first
end
